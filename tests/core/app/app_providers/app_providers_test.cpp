/*
 * Checks that the two start-up providers throw when a container without their overrides reads
 * them, and hand out the given values once both are overridden. The failing reads go through a
 * helper that turns the thrown std::logic_error into its text, so that the exact message can be
 * compared. A small derived provider that watches the spec shows that both the failure and the
 * value pass through a dependency.
 */
#include "app/app_providers/app_providers.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class NoSettings final : public SettingsService {
public:
    std::optional<QString> getString(const QString&) const override { return std::nullopt; }
    QFuture<void> setString(const QString&, const QString&) override { return QtFuture::makeReadyFuture(); }
};

template <class T> std::string failureOfReading(const Provider<T>& provider)
{
    ProviderContainer container;
    try {
        container.read(provider);
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "no failure";
}

// Reads a start-up product from inside the scope, as the views do.
const Provider<QString> titleProvider(
    "titleProvider", [](Ref& ref) { return ref.watch(appSpecProvider).name; });

} // namespace

TEST(AppProviders, ReadingWithoutTheStartUpOverrideFailsWithItsMessage)
{
    EXPECT_EQ(
        failureOfReading(appSpecProvider), "appSpecProvider must be overridden by QuorvelBootstrap.run");
    EXPECT_EQ(failureOfReading(settingsServiceProvider),
        "settingsServiceProvider must be overridden by QuorvelBootstrap.run");
    // The error of the watched provider comes through unchanged, so it names appSpecProvider and
    // not titleProvider, the one being read.
    EXPECT_EQ(failureOfReading(titleProvider), "appSpecProvider must be overridden by QuorvelBootstrap.run");
}

TEST(AppProviders, OverriddenScopeHandsOutTheStartUpProducts)
{
    const AppSpec spec{QStringLiteral("demo"), QStringLiteral("Demo"), QStringLiteral("1.2.3"),
        QStringLiteral("Maker"), QStringLiteral("https://maker.example"), QSizeF(800, 600), QSizeF(400, 300)};
    const auto settings = std::make_shared<NoSettings>();
    ProviderContainer container(
        {appSpecProvider.overrideWithValue(spec), settingsServiceProvider.overrideWithValue(settings)});
    EXPECT_EQ(container.read(appSpecProvider), spec);
    EXPECT_EQ(container.read(titleProvider), QStringLiteral("Demo"));
    // Shared pointers compare by address, so this demands the very object that was passed in.
    EXPECT_EQ(container.read(settingsServiceProvider), settings);
}
