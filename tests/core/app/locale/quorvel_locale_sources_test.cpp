/*
 * Tests the language sources that read the real process instead of test callbacks. The fixture
 * saves QUORVEL_LOCALE before each test and restores it afterwards, so the tests may set or unset
 * it freely. They check how the variable is handed on, that the default controller uses it, and
 * that platforms other than Windows report no installer language.
 */
#include "app/app_providers/app_providers.h"
#include "app/locale/quorvel_locale_controller.h"
#include "app/locale/quorvel_locale_sources.h"

#include "fake_settings_service.h"

#include <gtest/gtest.h>

#include <QtGlobal>

#include <memory>
#include <optional>

namespace {

// Puts QUORVEL_LOCALE back as the test run had it.
class LocaleVariable : public testing::Test {
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsSet(name)) {
            saved_ = qgetenv(name);
        }
    }
    void TearDown() override
    {
        // A variable that was not set must be removed again; an empty one would count as present.
        if (saved_) {
            qputenv(name, *saved_);
        } else {
            qunsetenv(name);
        }
    }

    static constexpr char name[] = "QUORVEL_LOCALE";

private:
    std::optional<QByteArray> saved_;
};

} // namespace

TEST_F(LocaleVariable, AnUnsetVariableIsNothingAndAnEmptyOneIsEmpty)
{
    // Created once, before the variable changes: the callback looks at the environment on each
    // call and keeps no earlier value.
    const auto sources = QuorvelLocaleSources::system();
    qunsetenv(name);
    EXPECT_EQ(sources.environment(), std::nullopt);
    qputenv(name, "");
    EXPECT_EQ(sources.environment(), QString());
    qputenv(name, " Français ");
    EXPECT_EQ(sources.environment(), QStringLiteral(" Français ")) << "handed on as it is";
}

// The provider's own controller reads the real process environment.
TEST_F(LocaleVariable, DefaultControllerTakesTheLanguageFromTheVariable)
{
    qputenv(name, "fr");
    auto settings = std::make_shared<FakeSettingsService>();
    // Only the store is overridden, so the language provider builds its controller with its own
    // sources.
    ProviderContainer container({settingsServiceProvider.overrideWithValue(settings)});

    EXPECT_EQ(container.read(quorvelLocaleProvider), QuorvelLocale::fr);
    // Nothing was stored before, so the language taken from the variable is also written to the
    // store.
    EXPECT_EQ(settings->getString(QStringLiteral("locale")), QStringLiteral("fr"));
}

#ifndef Q_OS_WIN
TEST(QuorvelLocaleSources, NoInstallerLanguageWithoutARegistry)
{
    EXPECT_EQ(QuorvelLocaleSources::system().installerLanguage(), std::nullopt);
}
#endif
