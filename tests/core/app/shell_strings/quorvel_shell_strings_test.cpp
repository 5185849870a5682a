/*
 * Checks the frame texts of every language in quorvelLocales, then the provider that hands out the
 * record for the current one. The table tests walk languages and a shared list of member pointers,
 * so one loop body covers each listed text in each language. Exact wording is pinned only for a
 * few English and Chinese texts; the rest is held to rules on uniqueness, typography and where the
 * site host stands. The provider test compares record addresses, which works because
 * quorvelShellStringsFor returns the same object for a language on each call.
 */
#include "app/shell_strings/quorvel_shell_strings_provider.h"
#include "branding/quorvel_site.h"

#include "../locale/fake_settings_service.h"
#include "../locale/locale_test_overrides.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives failure messages a std::string, which can be streamed and joined with the plain char names
// in fields.
std::string code(QuorvelLocale locale)
{
    return quorvelLocaleCode(locale).toStdString();
}

// Pairs a text's member pointer with a printable name, since a member pointer can't say in a
// failure which text it selects.
struct Field {
    const char* name;
    QString QuorvelShellStrings::*text;
};

// The looping tests see only what is listed here, so a text added to QuorvelShellStrings needs a
// row to be covered.
const std::vector<Field> fields{
    {"switchToDark", &QuorvelShellStrings::switchToDark},
    {"switchToSystem", &QuorvelShellStrings::switchToSystem},
    {"switchToLight", &QuorvelShellStrings::switchToLight},
    {"interfaceLanguage", &QuorvelShellStrings::interfaceLanguage},
    {"about", &QuorvelShellStrings::about},
    {"aboutBody", &QuorvelShellStrings::aboutBody},
    {"tagline", &QuorvelShellStrings::tagline},
    {"feedback", &QuorvelShellStrings::feedback},
};

} // namespace

// No two languages share a frame text, so a language that silently falls
// back to English, or a record pasted under the wrong language, collides.
TEST(QuorvelShellStrings, EveryLanguageHasItsOwnTexts)
{
    for (const auto& field : fields) {
        // Starts afresh for each field: only the same text in two languages collides here, while
        // two fields of one language are compared in the next test.
        std::map<QString, QuorvelLocale> seen;
        for (QuorvelLocale locale : quorvelLocales) {
            // emplace keeps the entry already there, so on a collision where->second is the
            // earlier language that the message names.
            const auto [where, added] = seen.emplace(quorvelShellStringsFor(locale).*field.text, locale);
            EXPECT_TRUE(added) << field.name << ": " << code(locale) << " repeats " << code(where->second);
        }
    }
    for (QuorvelLocale locale : quorvelLocales) {
        // Compares addresses, not contents: a record built anew for each call would fail, and the
        // provider test below relies on this identity.
        EXPECT_EQ(&quorvelShellStringsFor(locale), &quorvelShellStringsFor(locale))
            << "one record per language";
    }
}

TEST(QuorvelShellStrings, EachTextOfALanguageIsDistinct)
{
    for (QuorvelLocale locale : quorvelLocales) {
        // Keyed by text within one language, so a translation pasted into two fields shows up with
        // both field names.
        std::map<QString, const char*> seen;
        for (const auto& field : fields) {
            const auto [where, added] = seen.emplace(quorvelShellStringsFor(locale).*field.text, field.name);
            EXPECT_TRUE(added) << code(locale) << ": " << field.name << " repeats " << where->second;
        }
    }
}

TEST(QuorvelShellStrings, TypographicCharactersAreTheTablesOnes)
{
    for (QuorvelLocale locale : quorvelLocales) {
        for (const auto& field : fields) {
            const QString text = quorvelShellStringsFor(locale).*field.text;
            SCOPED_TRACE(code(locale) + " " + field.name);
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text, text.trimmed());
            EXPECT_FALSE(text.contains(u"  "));
            EXPECT_FALSE(text.contains(u" - ") || text.contains(u"--")) << "a dash is the em dash";
            // Here the apostrophe is the plain one.
            EXPECT_FALSE(text.contains(u'\u2019'));
        }
    }
    // The loop only rules characters out; these samples prove that the plain apostrophe, the
    // spaced em dash and the full-width comma really are present.
    EXPECT_TRUE(quorvelShellStringsFor(QuorvelLocale::fr).interfaceLanguage.contains(u'\''));
    EXPECT_TRUE(quorvelShellStringsFor(QuorvelLocale::tr).tagline.contains(u'\''));
    EXPECT_TRUE(quorvelShellStringsFor(QuorvelLocale::ru).aboutBody.contains(u" \u2014 "));
    EXPECT_TRUE(quorvelShellStringsFor(QuorvelLocale::zh).aboutBody.contains(u'\uff0c'));
}

TEST(QuorvelShellStrings, FeedbackNamesTheSiteHostWhereTheLanguagePutsIt)
{
    enum class Host { atEnd, atStart, inside };
    // Lists only the exceptions; a language without an entry is expected to end its feedback text
    // with the host.
    const std::map<QuorvelLocale, Host> notAtEnd{
        {QuorvelLocale::tr, Host::atStart},
        {QuorvelLocale::ja, Host::atStart},
        {QuorvelLocale::ko, Host::atStart},
        {QuorvelLocale::zh, Host::inside},
    };
    const QString host = QString::fromLatin1(quorvelSiteHost);
    for (QuorvelLocale locale : quorvelLocales) {
        const QString feedback = quorvelShellStringsFor(locale).feedback;
        const Host expected = notAtEnd.contains(locale) ? notAtEnd.at(locale) : Host::atEnd;
        SCOPED_TRACE(code(locale) + " " + feedback.toStdString());
        EXPECT_EQ(feedback.count(host), 1);
        // Comparing the two booleans checks both directions: for zh, marked inside, the text must
        // neither start nor end with the host.
        EXPECT_EQ(feedback.startsWith(host), expected == Host::atStart);
        EXPECT_EQ(feedback.endsWith(host), expected == Host::atEnd);
        // The host stands apart from the words around it (Korean attaches its particle).
        const qsizetype at = feedback.indexOf(host);
        // A host at position 0 has nothing before it; in the Chinese text it sits at 2, so the
        // character at 1 must be the space.
        if (at > 0) {
            EXPECT_EQ(feedback.at(at - 1), u' ');
        }
        if (at + host.size() < feedback.size() && locale != QuorvelLocale::ko) {
            EXPECT_EQ(feedback.at(at + host.size()), u' ');
        }
    }
    EXPECT_EQ(quorvelShellStringsFor(QuorvelLocale::zh).feedback,
        QStringLiteral("在 ") + host + QStringLiteral(" 上反馈"));
}

// The theme button's tooltip names the mode it switches to next.
TEST(QuorvelShellStrings, EnglishThemeTooltipsNameTheNextMode)
{
    const auto& english = quorvelShellStringsFor(QuorvelLocale::en);
    EXPECT_EQ(english.switchToSystem, QStringLiteral("Switch to system")); // dark theme on
    EXPECT_EQ(english.switchToLight, QStringLiteral("Switch to light")); // following the system
    EXPECT_EQ(english.switchToDark, QStringLiteral("Switch to dark")); // light theme on
}

TEST(QuorvelShellStringsProvider, FollowsTheCurrentLanguage)
{
    auto settings = std::make_shared<FakeSettingsService>();
    settings->values[QStringLiteral("locale")] = QStringLiteral("sv");
    ProviderContainer container(localeTestOverrides(settings));
    // The stored "sv" is in place before the container exists, so the first read already yields
    // the Swedish record.
    EXPECT_EQ(container.read(quorvelShellStringsProvider), &quorvelShellStringsFor(QuorvelLocale::sv));
    std::vector<const QuorvelShellStrings*> seen;
    auto subscription = container.listen(
        quorvelShellStringsProvider, [&](const QuorvelShellStrings* strings) { seen.push_back(strings); });

    auto& locale = container.controller(quorvelLocaleProvider);
    locale.set(QuorvelLocale::ja);
    // Setting the same language again must not notify: three calls to set leave two entries in
    // seen. The Swedish record is not among them either, so listening alone reports nothing.
    locale.set(QuorvelLocale::ja);
    locale.set(QuorvelLocale::en);

    EXPECT_EQ(seen,
        (std::vector{
            &quorvelShellStringsFor(QuorvelLocale::ja), &quorvelShellStringsFor(QuorvelLocale::en)}));
}
