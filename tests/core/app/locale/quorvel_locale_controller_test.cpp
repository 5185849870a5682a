/*
 * Tests how the language controller picks its language when it is first read, and how it publishes
 * and stores a later choice. A container is built from a settings store and an Inputs object whose
 * callbacks replace the environment variable, the installer's language and the system locale.
 * Reading the provider builds the controller, and the tests then look at the resolved language,
 * the recorded writes and the number of registry reads. Most use the fake store; the last one uses
 * the JSON store to check the resulting file.
 */
#include "services/settings/json_settings_service.h"

#include "fake_settings_service.h"
#include "locale_test_overrides.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace {

using Text = std::optional<QString>;
using Write = std::pair<QString, QString>;

// The result holds a string even for u"", which keeps an empty text apart from std::nullopt,
// meaning no text at all.
Text text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// The start-up inputs other than the store, with a count of registry reads.
struct Inputs {
    Text environment;
    Text installer;
    Text system;
    int installerReads = 0;

    // The callbacks read this object when they are called, so it must outlive the container. In
    // return installerReads can be checked here afterwards.
    QuorvelLocaleSources sources()
    {
        return {[this] { return environment; },
            [this] {
                // Counts each call, so a test can tell a registry that was not asked from one that
                // had no answer.
                ++installerReads;
                return installer;
            },
            [this] { return system; }};
    }
};

// Takes inputs by reference because the sources point back into it; a copy would be gone before
// the first read.
ProviderContainer makeContainer(std::shared_ptr<SettingsService> settings, Inputs& inputs)
{
    return ProviderContainer(localeTestOverrides(std::move(settings), inputs.sources()));
}

struct BuildCase {
    const char* what;
    Text environment;
    // std::nullopt leaves the key out of the store, which is what makes the start a first one.
    Text stored;
    Text installer;
    Text system;
    QuorvelLocale expected;
    bool registryRead;
    // What the first start stores, if anything.
    std::optional<QString> written;

    // GoogleTest finds this through the argument's type and prints the case's description when a
    // test fails, instead of the raw bytes of the struct.
    friend void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.what; }
};

class QuorvelLocaleControllerBuild : public testing::TestWithParam<BuildCase> { };

} // namespace

TEST_P(QuorvelLocaleControllerBuild, ResolvesOnceAndStoresOnlyOnAFirstStart)
{
    const auto& c = GetParam();
    auto settings = std::make_shared<FakeSettingsService>();
    if (c.stored) {
        settings->values[QStringLiteral("locale")] = *c.stored;
    }
    // The fourth member keeps its default, so the count starts at 0 for each case.
    Inputs inputs{c.environment, c.installer, c.system};
    auto container = makeContainer(settings, inputs);

    // This read builds the controller, so the counts and writes below are checked after it.
    EXPECT_EQ(container.read(quorvelLocaleProvider), c.expected);
    EXPECT_EQ(inputs.installerReads, c.registryRead ? 1 : 0);
    std::vector<Write> expectedWrites;
    if (c.written) {
        expectedWrites.emplace_back(QStringLiteral("locale"), *c.written);
    }
    // Comparing the whole list also catches a second write or one under another key.
    EXPECT_EQ(settings->writes, expectedWrites);
}

// In these rows the registry is read and the result stored exactly when nothing was stored before,
// even if the variable decides: "fr" with nothing stored still reads the registry and writes "fr".
// A stored text counts as present even when it is unusable: with "xx" stored the installer's
// "Russian" is ignored, and the system's en-US gives en.
INSTANTIATE_TEST_SUITE_P(Sources, QuorvelLocaleControllerBuild,
    testing::Values(BuildCase{"system locale on a first start", std::nullopt, std::nullopt, std::nullopt,
                        text(u"de-DE"), QuorvelLocale::de, true, QStringLiteral("de")},
        BuildCase{"variable beats the stored choice, which stays", text(u"fr"), text(u"de"), std::nullopt,
            text(u"en_US"), QuorvelLocale::fr, false, std::nullopt},
        // So that the next start without the variable is French too.
        BuildCase{"variable on a first start is stored", text(u"fr"), std::nullopt, text(u"ru"),
            text(u"en_US"), QuorvelLocale::fr, true, QStringLiteral("fr")},
        BuildCase{"blanks and letter case", text(u" RU "), text(u"de"), std::nullopt, std::nullopt,
            QuorvelLocale::ru, false, std::nullopt},
        BuildCase{"unknown variable defers", text(u"german"), std::nullopt, std::nullopt, text(u"sv_SE"),
            QuorvelLocale::sv, true, QStringLiteral("sv")},
        BuildCase{"rejected stored text keeps the registry unread", std::nullopt, text(u"xx"),
            text(u"Russian"), text(u"en-US"), QuorvelLocale::en, false, std::nullopt},
        BuildCase{"an empty stored text is still stored", std::nullopt, text(u""), text(u"Russian"),
            text(u"it_IT"), QuorvelLocale::it, false, std::nullopt},
        BuildCase{"installer language", std::nullopt, std::nullopt, text(u"English"), text(u"de_DE"),
            QuorvelLocale::en, true, QStringLiteral("en")},
        BuildCase{"empty installer language defers", std::nullopt, std::nullopt, text(u""), text(u"de_DE"),
            QuorvelLocale::de, true, QStringLiteral("de")},
        BuildCase{"nothing anywhere", std::nullopt, std::nullopt, std::nullopt, text(u"C"), QuorvelLocale::en,
            true, QStringLiteral("en")}));

// The first start's write is only started: the language is in force while
// the write is still under way, and stays when the write fails.
TEST(QuorvelLocaleController, FirstStartDoesNotDependOnItsWrite)
{
    for (const auto outcome : {FakeSettingsService::Writes::stayPending, FakeSettingsService::Writes::fail}) {
        auto settings = std::make_shared<FakeSettingsService>();
        // Set before the container is read, because that read already starts the write.
        settings->writeOutcome = outcome;
        Inputs inputs{std::nullopt, std::nullopt, text(u"ja_JP")};
        auto container = makeContainer(settings, inputs);

        EXPECT_EQ(container.read(quorvelLocaleProvider), QuorvelLocale::ja);
        // Shows that the write was really attempted, so the language above was resolved despite
        // its outcome.
        EXPECT_EQ(settings->writes.size(), 1u);
    }
}

TEST(QuorvelLocaleController, SetShowsTheNewLanguageBeforeWriting)
{
    auto settings = std::make_shared<FakeSettingsService>();
    // With a language already stored, building the controller writes nothing, so the recorded
    // writes come from set() alone.
    settings->values[QStringLiteral("locale")] = QStringLiteral("en");
    Inputs inputs;
    auto container = makeContainer(settings, inputs);
    std::vector<QuorvelLocale> published;
    auto subscription
        = container.listen(quorvelLocaleProvider, [&](QuorvelLocale value) { published.push_back(value); });
    std::optional<QuorvelLocale> stateDuringWrite;
    // The fake calls this before it changes anything, so the value read here is the state at the
    // moment the write begins.
    settings->onWrite = [&] { stateDuringWrite = container.read(quorvelLocaleProvider); };

    auto write = container.controller(quorvelLocaleProvider).set(QuorvelLocale::tr);

    EXPECT_EQ(stateDuringWrite, QuorvelLocale::tr);
    // One entry: the change is reported once, and subscribing does not report the current en.
    EXPECT_EQ(published, std::vector{QuorvelLocale::tr});
    EXPECT_EQ(settings->writes, (std::vector<Write>{{QStringLiteral("locale"), QStringLiteral("tr")}}));
    EXPECT_TRUE(write.isFinished());
}

TEST(QuorvelLocaleController, ChoosingTheCurrentLanguageNotifiesNobodyButStillWrites)
{
    auto settings = std::make_shared<FakeSettingsService>();
    settings->values[QStringLiteral("locale")] = QStringLiteral("pl");
    Inputs inputs;
    auto container = makeContainer(settings, inputs);
    int notifications = 0;
    auto subscription = container.listen(quorvelLocaleProvider, [&](QuorvelLocale) { ++notifications; });

    // The stored and current language is already pl, so the state does not change, yet the choice
    // goes to the store again.
    container.controller(quorvelLocaleProvider).set(QuorvelLocale::pl).waitForFinished();

    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(settings->writes, (std::vector<Write>{{QStringLiteral("locale"), QStringLiteral("pl")}}));
}

TEST(QuorvelLocaleController, FailedWriteReachesTheCallerAndTheChoiceStays)
{
    auto settings = std::make_shared<FakeSettingsService>();
    settings->values[QStringLiteral("locale")] = QStringLiteral("en");
    Inputs inputs;
    auto container = makeContainer(settings, inputs);
    // From here on writes fail. The fake still records the value, and the error sits in the
    // returned future.
    settings->writeOutcome = FakeSettingsService::Writes::fail;

    auto write = container.controller(quorvelLocaleProvider).set(QuorvelLocale::cs);

    EXPECT_THROW(write.waitForFinished(), std::runtime_error);
    // The failure does not roll the state back to en.
    EXPECT_EQ(container.read(quorvelLocaleProvider), QuorvelLocale::cs);
}

// The real store: a number under "locale" is not a stored text, so the
// registry decides and the resolved code replaces the number in the file.
TEST(QuorvelLocaleController, StoredNumberCountsAsNothingStored)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("settings.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"themeMode": "dark", "locale": 7})");
    file.close();
    auto settings = std::make_shared<JsonSettingsService>(folder.path().toStdString());
    Inputs inputs{std::nullopt, text(u"Russian"), text(u"en_US")};
    {
        // The container shares ownership of the store. It must be gone before settings.reset()
        // below, or that call would not destroy the store and so would not wait for its write.
        auto container = makeContainer(settings, inputs);
        EXPECT_EQ(container.read(quorvelLocaleProvider), QuorvelLocale::ru);
    }
    EXPECT_EQ(inputs.installerReads, 1);
    settings.reset(); // waits for the write

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Only the value of locale changes from 7 to "ru"; themeMode keeps its value and its place
    // before it.
    EXPECT_EQ(file.readAll(), QByteArray("{\n  \"themeMode\": \"dark\",\n  \"locale\": \"ru\"\n}"));
}
