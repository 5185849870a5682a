/*
 * Checks the interface texts of every language by rules that hold across the tables, with whole
 * sentences spelled out in a few places only. Most tests walk quorvelLocales, fetch the table with
 * appStringsFor() and name the language in the failure message. The tests for repeated texts and
 * for typography also walk members(), which turns each text, with fixed arguments where it takes
 * some, into one callable. A text added to AppStrings is covered by those tests once it is listed
 * there.
 */
#include "di/app_strings_provider.h"
#include "l10n/app_strings_cs.h"
#include "l10n/app_strings_de.h"
#include "l10n/app_strings_en.h"
#include "l10n/app_strings_es.h"
#include "l10n/app_strings_fr.h"
#include "l10n/app_strings_id.h"
#include "l10n/app_strings_it.h"
#include "l10n/app_strings_ja.h"
#include "l10n/app_strings_ko.h"
#include "l10n/app_strings_nl.h"
#include "l10n/app_strings_pl.h"
#include "l10n/app_strings_pt.h"
#include "l10n/app_strings_ru.h"
#include "l10n/app_strings_sv.h"
#include "l10n/app_strings_tr.h"
#include "l10n/app_strings_zh.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

std::string code(QuorvelLocale locale)
{
    return quorvelLocaleCode(locale).toStdString();
}

// Put in place of a rate so that the end of the prefix can be found; it must not occur in a
// translation.
const QString marker = QStringLiteral("<value>");

// Cuts a rate line before its value: "Receive: <value> Mbps" becomes "Receive: ", with the space
// kept. A line without the marker comes back whole, as left() does for a negative length.
QString prefixOf(const QString& line)
{
    return line.left(line.indexOf(marker));
}

struct Member {
    // More than a label for messages: the tests look up shared texts by this name and recognise a
    // rate prefix by its ending, so renaming an entry can change what is checked.
    const char* name;
    // Holds a pointer to a member function as well as a lambda, so texts with and without
    // arguments are called alike.
    std::function<QString(const AppStrings&)> text;
};

// Every text of the interface, with the rate lines reduced to their prefixes.
const std::vector<Member>& members()
{
    // The arguments are the same for every language, so a difference between two results comes
    // from the wording. Rate lines are cut to their prefix because a differing unit would
    // otherwise hide a borrowed one.
    static const std::vector<Member> all{
        {"statusHeader", &AppStrings::statusHeader},
        {"networkLabel", &AppStrings::networkLabel},
        {"bssidLabel", &AppStrings::bssidLabel},
        {"signalLabel", &AppStrings::signalLabel},
        {"qualityExcellent", &AppStrings::qualityExcellent},
        {"qualityGood", &AppStrings::qualityGood},
        {"qualityFair", &AppStrings::qualityFair},
        {"qualityPoor", &AppStrings::qualityPoor},
        {"rxLine prefix", [](const AppStrings& s) { return prefixOf(s.rxLine(marker)); }},
        {"txLine prefix", [](const AppStrings& s) { return prefixOf(s.txLine(marker)); }},
        {"notConnected", &AppStrings::notConnected},
        {"noAdapter", &AppStrings::noAdapter},
        {"locationOff", &AppStrings::locationOff},
        {"openLocationSettings", &AppStrings::openLocationSettings},
        {"wlanServiceStopped", &AppStrings::wlanServiceStopped},
        {"wifiTurnedOff", &AppStrings::wifiTurnedOff},
        {"waiting", &AppStrings::waiting},
        {"programTimedOut", [](const AppStrings& s) { return s.programTimedOut(u"netsh"_s); }},
        {"reportTooLarge", [](const AppStrings& s) { return s.reportTooLarge(u"netsh"_s); }},
        {"readingCancelled", &AppStrings::readingCancelled},
        {"readingFailed", &AppStrings::readingFailed},
        {"driverNoAnswer", &AppStrings::driverNoAnswer},
        {"kernelReadingFailed",
            [](const AppStrings& s) { return s.kernelReadingFailed(u"Object not found"_s); }},
        {"graphHeader", &AppStrings::graphHeader},
        {"graphDescription", [](const AppStrings& s) { return s.graphDescription(59, 31, 84); }},
        {"signalLevelSpoken", [](const AppStrings& s) { return s.signalLevelSpoken(58, s.qualityGood()); }},
        {"infoText", &AppStrings::infoText},
    };
    return all;
}

// The unit is what follows the value in a rate line.
QString unitOf(const QString& line, const QString& value)
{
    // The space before the unit is part of the result: "Receive: 300.0 Mbps" with the value
    // "300.0" gives " Mbps".
    return line.mid(line.indexOf(value) + value.size());
}

} // namespace

TEST(AppStrings, EveryLanguageHasItsOwnClass)
{
    // The map holds std::type_index because std::type_info cannot be copied. A language in
    // quorvelLocales without an entry here makes at() throw, so adding a language means adding its
    // class here.
    const std::map<QuorvelLocale, std::type_index> expected{
        {QuorvelLocale::en, typeid(AppStringsEn)},
        {QuorvelLocale::ru, typeid(AppStringsRu)},
        {QuorvelLocale::id, typeid(AppStringsId)},
        {QuorvelLocale::cs, typeid(AppStringsCs)},
        {QuorvelLocale::de, typeid(AppStringsDe)},
        {QuorvelLocale::es, typeid(AppStringsEs)},
        {QuorvelLocale::fr, typeid(AppStringsFr)},
        {QuorvelLocale::it, typeid(AppStringsIt)},
        {QuorvelLocale::nl, typeid(AppStringsNl)},
        {QuorvelLocale::pl, typeid(AppStringsPl)},
        {QuorvelLocale::pt, typeid(AppStringsPt)},
        {QuorvelLocale::sv, typeid(AppStringsSv)},
        {QuorvelLocale::tr, typeid(AppStringsTr)},
        {QuorvelLocale::zh, typeid(AppStringsZh)},
        {QuorvelLocale::ja, typeid(AppStringsJa)},
        {QuorvelLocale::ko, typeid(AppStringsKo)},
    };
    for (QuorvelLocale locale : quorvelLocales) {
        const AppStrings* strings = appStringsFor(locale);
        ASSERT_NE(strings, nullptr);
        // Applied to the object and not to the pointer, typeid gives the class it was created as.
        EXPECT_EQ(std::type_index(typeid(*strings)), expected.at(locale)) << code(locale);
        EXPECT_EQ(appStringsFor(locale), strings) << "one object per language";
    }
}

// A language that silently borrows another's texts, or a column copied into
// the wrong language, shows up as two languages with the same text where the
// tables never repeat one.
TEST(AppStrings, LanguagesDoNotShareTheirOwnWords)
{
    // Texts that may be alike in several languages; the label BSSID, for one, is the same in all
    // of them.
    const std::set<std::string> sharedByTheTables{"bssidLabel", "signalLabel", "qualityExcellent"};
    for (const auto& member : members()) {
        if (sharedByTheTables.contains(member.name)) {
            continue;
        }
        std::map<QString, QuorvelLocale> seen;
        for (QuorvelLocale locale : quorvelLocales) {
            // An existing entry is not overwritten, so on a repeat the iterator still points to
            // the language that had the text first, and the message names both.
            const auto [where, added] = seen.emplace(member.text(*appStringsFor(locale)), locale);
            EXPECT_TRUE(added) << member.name << ": " << code(locale) << " repeats " << code(where->second);
        }
    }
}

TEST(AppStrings, EachTextOfALanguageIsDistinct)
{
    for (QuorvelLocale locale : quorvelLocales) {
        // The same check turned round: one language, all its texts. It catches a line pasted over
        // its neighbour, such as the receive prefix standing in for the transmit one.
        std::map<QString, const char*> seen;
        for (const auto& member : members()) {
            const auto [where, added] = seen.emplace(member.text(*appStringsFor(locale)), member.name);
            EXPECT_TRUE(added) << code(locale) << ": " << member.name << " repeats " << where->second;
        }
    }
}

TEST(AppStrings, TypographicCharactersAreTheRealOnes)
{
    for (QuorvelLocale locale : quorvelLocales) {
        const AppStrings& strings = *appStringsFor(locale);
        for (const auto& member : members()) {
            const QString text = member.text(strings);
            SCOPED_TRACE(code(locale) + " " + member.name);
            // Two dots are enough to find three.
            EXPECT_FALSE(text.contains(u"..")) << "an ellipsis is one character";
            EXPECT_FALSE(text.contains(u" - ") || text.contains(u"--")) << "a dash is the em dash";
            EXPECT_FALSE(text.contains(u'\'')) << "the apostrophe is the typographic one";
            EXPECT_FALSE(text.contains(u"  "));
            // Only a rate prefix ends in the space before the value.
            const bool prefix = std::string(member.name).ends_with("prefix");
            // Trimming must change nothing, except for one closing space in a prefix: "Receive: "
            // is compared as "Receive:". A prefix ending in a full-width colon has no such space
            // and is compared as it stands.
            EXPECT_EQ(text.trimmed(), prefix && text.endsWith(u' ') ? text.chopped(1) : text);
        }
        SCOPED_TRACE(code(locale));
        EXPECT_TRUE(strings.waiting().endsWith(u'\u2026'));
        // The graph heading names the signal with the em dash between.
        EXPECT_TRUE(strings.graphHeader().startsWith(strings.signalLabel() + QStringLiteral(" \u2014 ")));
        EXPECT_TRUE(strings.graphHeader().contains(u'2'));
    }
    // The checks above would also pass for a text that dropped these characters altogether; these
    // two show that they are there.
    EXPECT_TRUE(appStringsFor(QuorvelLocale::fr)->infoText().contains(u"d\u2019administrateur"));
    EXPECT_TRUE(appStringsFor(QuorvelLocale::en)->infoText().contains(u" \u2014 "));
}

TEST(AppStrings, TheSpokenLevelSaysTheMinusInWords)
{
    for (QuorvelLocale locale : quorvelLocales) {
        const AppStrings& strings = *appStringsFor(locale);
        // The level is passed without its sign, as 58, so the wording itself has to supply the
        // minus.
        const QString spoken = strings.signalLevelSpoken(58, strings.qualityGood());
        SCOPED_TRACE(code(locale) + " " + spoken.toStdString());
        // No sign a speech synthesiser may leave out or read as a dash.
        EXPECT_FALSE(spoken.contains(u'\u2212') || spoken.contains(u'-'));
        EXPECT_TRUE(spoken.contains(u"58"));
        EXPECT_TRUE(spoken.endsWith(strings.qualityGood()));
        // The unit is accepted in Latin or in Cyrillic letters.
        EXPECT_TRUE(spoken.contains(u"dBm") || spoken.contains(u"дБм"));
    }
}

TEST(AppStrings, MessagesAreNotSwapped)
{
    // Each message is recognised by something its neighbour lacks. If notConnected and noAdapter
    // changed places, both checks for "Wi-Fi" would fail.
    for (QuorvelLocale locale : quorvelLocales) {
        const AppStrings& strings = *appStringsFor(locale);
        SCOPED_TRACE(code(locale));
        EXPECT_EQ(strings.bssidLabel(), QStringLiteral("BSSID"));
        EXPECT_TRUE(strings.networkLabel().contains(u"Wi-Fi"));
        EXPECT_TRUE(strings.notConnected().contains(u"Wi-Fi"));
        EXPECT_FALSE(strings.noAdapter().contains(u"Wi-Fi"));
        EXPECT_TRUE(strings.infoText().contains(u"netsh"));
        // A short message put in place of the long explanation fails here.
        EXPECT_GT(strings.infoText().size(), strings.notConnected().size() + strings.noAdapter().size());
    }
}

// The three numbers in their order, each once, each beside its percent sign,
// and nothing of the template left over. The graph's name already says
// what is drawn, so the description begins at the numbers.
TEST(AppStrings, GraphDescriptionCarriesNowLowestAndHighest)
{
    for (QuorvelLocale locale : quorvelLocales) {
        // No digit occurs twice in 59, 31 and 84, so each number can be counted and a swapped pair
        // shows.
        const QString text = appStringsFor(locale)->graphDescription(59, 31, 84);
        SCOPED_TRACE(code(locale) + " " + text.toStdString());
        qsizetype from = 0;
        for (const QString& number : {QStringLiteral("59"), QStringLiteral("31"), QStringLiteral("84")}) {
            // With 59 the pattern becomes (%59|59 ?%), which accepts the sign in front, directly
            // behind, or behind after a space, as languages differ in this.
            const QRegularExpression withSign(QStringLiteral("(%%1|%1 ?%)").arg(number));
            const QRegularExpressionMatch match = withSign.match(text, from);
            // Ends the test on a miss, since the next search starts from the end of this match.
            ASSERT_TRUE(match.hasMatch()) << number.toStdString();
            EXPECT_EQ(text.count(number), 1);
            // Searching on from here is what enforces the order: 31 is only found behind 59, and
            // 84 behind 31.
            from = match.capturedEnd();
        }
        // One sign for each number; a further one would be left over from the template.
        EXPECT_EQ(text.count(u'%'), 3);
        EXPECT_FALSE(text.contains(u"  "));
        EXPECT_FALSE(text.contains(appStringsFor(locale)->signalLabel())) << "heard twice";
    }
}

TEST(AppStrings, RateLinesPutTheValueInUnchanged)
{
    // Three whole lines as samples of the colon styles: colon and space, a space on both sides in
    // French, and the full-width colon with no space.
    EXPECT_EQ(appStringsFor(QuorvelLocale::en)->rxLine(QStringLiteral("54.0")),
        QStringLiteral("Receive: 54.0 Mbps"));
    EXPECT_EQ(appStringsFor(QuorvelLocale::fr)->rxLine(QStringLiteral("54.0")),
        QStringLiteral("Réception : 54.0 Mbit/s"));
    EXPECT_EQ(
        appStringsFor(QuorvelLocale::zh)->rxLine(QStringLiteral("54.0")), QStringLiteral("接收：54.0 Mbps"));

    // A value that trimming or number formatting would alter: it has outer spaces, a decimal comma
    // and an exponent.
    const QString odd = QStringLiteral(" 1,5e3 ");
    for (QuorvelLocale locale : quorvelLocales) {
        const AppStrings& strings = *appStringsFor(locale);
        SCOPED_TRACE(code(locale));
        // Both lines go through the same checks; the callables refer to strings, which outlives
        // them within this pass.
        for (const auto& line : {std::function([&](const QString& v) { return strings.rxLine(v); }),
                 std::function([&](const QString& v) { return strings.txLine(v); })}) {
            const QString empty = line({});
            const QString withValue = line(odd);
            // The value has 7 characters, so the line must grow by exactly 7.
            EXPECT_EQ(withValue.size(), empty.size() + odd.size());
            // Taking the value out again must leave the line made with an empty value. remove()
            // works in place, hence the copy.
            EXPECT_EQ(QString(withValue).remove(withValue.indexOf(odd), odd.size()), empty);
        }
        // Without a value the lines still differ, so the wording alone tells receiving from
        // sending.
        EXPECT_NE(strings.rxLine({}), strings.txLine({}));
    }
}

TEST(AppStrings, PrefixesEndInTheLanguagesColon)
{
    // These languages use the full-width colon U+FF1A, directly followed by the value; the others
    // use an ASCII colon and a space. Each branch also rules out the other branch's colon.
    const std::set<QuorvelLocale> fullWidth{QuorvelLocale::zh, QuorvelLocale::ja};
    for (QuorvelLocale locale : quorvelLocales) {
        const AppStrings& strings = *appStringsFor(locale);
        const QString value = QStringLiteral("54.0");
        const QString rx = strings.rxLine(value);
        const QString tx = strings.txLine(value);
        SCOPED_TRACE(code(locale));
        if (fullWidth.contains(locale)) {
            EXPECT_TRUE(rx.contains(QChar(0xff1a) + value) && tx.contains(QChar(0xff1a) + value));
            EXPECT_FALSE(rx.contains(u':') || tx.contains(u':'));
        } else {
            EXPECT_TRUE(
                rx.contains(QStringLiteral(": ") + value) && tx.contains(QStringLiteral(": ") + value));
            EXPECT_FALSE(rx.contains(u'\uff1a') || tx.contains(u'\uff1a'));
        }
        // Compares two truth values, so it demands the space before the colon in French and
        // forbids it in every other language.
        EXPECT_EQ(rx.contains(u" : "), locale == QuorvelLocale::fr);
    }
}

TEST(AppStrings, ReceiveAndTransmitShareTheLanguagesUnit)
{
    // Only the units that differ from " Mbps" are listed. A new language with another unit needs
    // an entry, or the fallback below fails it.
    const std::map<QuorvelLocale, QString> units{
        {QuorvelLocale::ru, QStringLiteral(" Мбит/с")},
        {QuorvelLocale::cs, QStringLiteral(" Mb/s")},
        {QuorvelLocale::pl, QStringLiteral(" Mb/s")},
        {QuorvelLocale::de, QStringLiteral(" Mbit/s")},
        {QuorvelLocale::fr, QStringLiteral(" Mbit/s")},
        {QuorvelLocale::sv, QStringLiteral(" Mbit/s")},
    };
    const QString value = QStringLiteral("300.0");
    for (QuorvelLocale locale : quorvelLocales) {
        const AppStrings& strings = *appStringsFor(locale);
        const QString expected = units.contains(locale) ? units.at(locale) : QStringLiteral(" Mbps");
        // Both lines are held to the same expected text, space included, so a unit changed in only
        // one of them is noticed.
        EXPECT_EQ(unitOf(strings.rxLine(value), value), expected) << code(locale);
        EXPECT_EQ(unitOf(strings.txLine(value), value), expected) << code(locale);
    }
}
