/*
 * Checks how text from several sources becomes one of the interface languages. The fixed tables
 * come first: the order and codes of the languages, then their display names. The parameterised
 * cases after them feed single texts to the parser, and then sets of four optional texts to the
 * resolver, which must settle on one language. Throughout, an absent text is an empty optional and
 * differs from a text that is present but empty, though neither may yield a language.
 */
#include "app/locale/locale_display_names.h"
#include "app/locale/parse_locale_text.h"
#include "app/locale/resolve_locale.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>

namespace {

using Text = std::optional<QString>;

// The result is always present, so text(u"") is a present, empty text; an absent one is written
// std::nullopt. The literal's closing null ends the text, as no length is passed.
Text text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

} // namespace

TEST(QuorvelLocale, CodesFollowTheFixedOrder)
{
    QStringList codes;
    for (std::size_t index = 0; index < quorvelLocales.size(); ++index) {
        // Ties each enumerator's number to its place in the array, so that reordering only one of
        // the two fails here.
        EXPECT_EQ(static_cast<std::size_t>(quorvelLocales[index]), index);
        codes << quorvelLocaleCode(quorvelLocales[index]);
    }
    EXPECT_EQ(codes.join(u' '), QStringLiteral("en ru id cs de es fr it nl pl pt sv tr zh ja ko"));
}

TEST(LocaleDisplayNames, EveryLanguageHasANameOfItsOwn)
{
    QSet<QString> names;
    for (QuorvelLocale locale : quorvelLocales) {
        ASSERT_TRUE(localeDisplayNames.contains(locale)) << quorvelLocaleCode(locale).toStdString();
        const QString name = localeDisplayNames.value(locale);
        // Catches a code entered as a name, such as "De" for de.
        EXPECT_NE(name.toLower(), quorvelLocaleCode(locale));
        names.insert(name);
    }
    // The set drops duplicates, so two languages with the same name would leave fewer than 16.
    EXPECT_EQ(names.size(), 16);
    EXPECT_EQ(localeDisplayNames.value(QuorvelLocale::cs), QStringLiteral("Čeština"));
}

struct ParseCase {
    Text text;
    std::optional<QuorvelLocale> expected;

    // GoogleTest finds this by argument lookup and prints the case with it. The quotes keep an
    // empty text, "", apart from "(absent)".
    friend void PrintTo(const ParseCase& c, std::ostream* os)
    {
        *os << (c.text ? '"' + c.text->toStdString() + '"' : std::string("(absent)"));
    }
};

class ParseLocaleText : public testing::TestWithParam<ParseCase> { };

TEST_P(ParseLocaleText, YieldsTheLanguageOrNothing)
{
    EXPECT_EQ(parseLocaleText(GetParam().text), GetParam().expected);
}

// For "English_United States.1252" the piece before "_" is "English", which gives en; in
// "de_DE.UTF-8" the "_" comes first and leaves "de". "pt.BR" holds no separator, so it is compared
// whole and matches nothing.
INSTANTIATE_TEST_SUITE_P(Sources, ParseLocaleText,
    testing::Values(ParseCase{std::nullopt, std::nullopt}, ParseCase{text(u""), std::nullopt},
        ParseCase{text(u" \t\n"), std::nullopt}, ParseCase{text(u"de"), QuorvelLocale::de},
        ParseCase{text(u"ko"), QuorvelLocale::ko}, ParseCase{text(u"RU"), QuorvelLocale::ru},
        ParseCase{text(u"  RU  "), QuorvelLocale::ru}, ParseCase{text(u"Russian"), QuorvelLocale::ru},
        ParseCase{text(u"ENGLISH"), QuorvelLocale::en},
        ParseCase{text(u"English_United States.1252"), QuorvelLocale::en},
        ParseCase{text(u"Russian_Russia.1251"), QuorvelLocale::ru},
        ParseCase{text(u"pt-BR"), QuorvelLocale::pt}, ParseCase{text(u"zh-Hans-CN"), QuorvelLocale::zh},
        ParseCase{text(u"zh_CN"), QuorvelLocale::zh}, ParseCase{text(u"fr-"), QuorvelLocale::fr},
        ParseCase{text(u"de_DE.UTF-8"), QuorvelLocale::de},
        // A separator first leaves an empty first piece.
        ParseCase{text(u"-de"), std::nullopt}, ParseCase{text(u"_en"), std::nullopt},
        // Only the two spelled-out names are known, and no numeric identifiers.
        ParseCase{text(u"german"), std::nullopt}, ParseCase{text(u"1049"), std::nullopt},
        ParseCase{text(u"nb-NO"), std::nullopt}, ParseCase{text(u"C"), std::nullopt},
        // Only "-" and "_" separate; the whole first piece must match.
        ParseCase{text(u"pt.BR"), std::nullopt}, ParseCase{text(u"en US"), std::nullopt},
        ParseCase{text(u"eng"), std::nullopt}, ParseCase{text(u"englishman"), std::nullopt}));

struct ResolveCase {
    const char* what;
    Text environment;
    Text installer;
    Text stored;
    Text system;
    // Not optional, unlike the parser's result: with no usable source the answer is still a
    // language, en.
    QuorvelLocale expected;

    friend void PrintTo(const ResolveCase& c, std::ostream* os) { *os << c.what; }
};

class ResolveLocale : public testing::TestWithParam<ResolveCase> { };

TEST_P(ResolveLocale, FirstSourceThatNamesALanguageWins)
{
    const auto& c = GetParam();
    EXPECT_EQ(resolveLocale(c.environment, c.installer, c.stored, c.system), c.expected);
}

// The order is environment, stored, installer, system, then en. In "rejected stored text defers"
// the environment is absent and "xx" names no language, so the installer's "nl" wins before
// "pl_PL" is reached.
INSTANTIATE_TEST_SUITE_P(Precedence, ResolveLocale,
    testing::Values(ResolveCase{"nothing at all", std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                        QuorvelLocale::en},
        ResolveCase{"environment over everything", text(u"fr"), text(u"ru"), text(u"de"), text(u"sv_SE"),
            QuorvelLocale::fr},
        // The stored preference outranks the installer although it comes later in the parameters.
        ResolveCase{"stored over installer", std::nullopt, text(u"ru"), text(u"de"), text(u"sv_SE"),
            QuorvelLocale::de},
        ResolveCase{"installer over system", std::nullopt, text(u"Russian"), std::nullopt, text(u"sv_SE"),
            QuorvelLocale::ru},
        ResolveCase{
            "system locale", std::nullopt, std::nullopt, std::nullopt, text(u"de-DE"), QuorvelLocale::de},
        ResolveCase{"unknown environment defers", text(u"german"), std::nullopt, text(u"it"), std::nullopt,
            QuorvelLocale::it},
        ResolveCase{"empty environment defers", text(u""), text(u"ja"), std::nullopt, std::nullopt,
            QuorvelLocale::ja},
        ResolveCase{"rejected stored text defers", std::nullopt, text(u"nl"), text(u"xx"), text(u"pl_PL"),
            QuorvelLocale::nl},
        ResolveCase{"empty installer defers", std::nullopt, text(u""), std::nullopt, text(u"pl_PL"),
            QuorvelLocale::pl},
        ResolveCase{"unknown system locale", std::nullopt, std::nullopt, std::nullopt, text(u"nb-NO"),
            QuorvelLocale::en}));
