// The hand-written matchers against the patterns themselves, compiled with
// ECMAScript's meaning: on a table of tricky texts, on seeded random texts and
// on every code unit in every letter of the unit words, both must find the
// same lines and the same groups at the same places.

#include "logic/models/netsh_report_patterns.h"

#include "ecma_regex.h"

#include <QRandomGenerator>
#include <QString>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A place in a text, as an offset and a length in UTF-16 code units. Comparing places instead of
// contents tells two equal numbers apart, such as the right "1" from another "1" further on. The
// stream operator makes a failed expectation print as "[3, +2]".
struct Span {
    qsizetype start = 0;
    qsizetype length = 0;

    friend bool operator==(const Span&, const Span&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Span& span)
    {
        return out << '[' << span.start << ", +" << span.length << ']';
    }
};

// The part must be a view into text itself, because its start is the distance between the two data
// pointers; a view into a copy would give a meaningless offset. No part stays no span, so "both
// found nothing" compares as equal.
std::optional<Span> spanIn(QStringView text, std::optional<QStringView> part)
{
    if (!part) {
        return std::nullopt;
    }
    return Span{part->data() - text.data(), part->size()};
}

// ECMAScript matches code units, PCRE2 refuses a text with a lone surrogate.
// No pattern gives a surrogate a meaning, so U+FFFD, which no pattern names
// either, stands in for it at the same place.
QString withLoneSurrogatesReplaced(QStringView text)
{
    QString replaced = text.toString();
    for (qsizetype i = 0; i < replaced.size(); ++i) {
        // A proper pair is stepped over as a whole. Without the extra increment its second half
        // would reach the next branch and be replaced, although the pair is valid. For D83D DE00
        // D83D only the last unit changes.
        if (replaced[i].isHighSurrogate() && i + 1 < replaced.size() && replaced[i + 1].isLowSurrogate()) {
            ++i;
        } else if (replaced[i].isSurrogate()) {
            // One code unit replaces one code unit, so the length stays the same and offsets in
            // the copy are also offsets in the original text.
            replaced[i] = QChar::ReplacementCharacter;
        }
    }
    return replaced;
}

std::optional<Span> firstGroupOf(const QRegularExpression& pattern, const QString& subject)
{
    const QRegularExpressionMatch match = pattern.match(subject);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return Span{match.capturedStart(1), match.capturedLength(1)};
}

std::vector<Span> linesSplitBy(const QRegularExpression& lineBreak, const QString& subject)
{
    std::vector<Span> lines;
    qsizetype start = 0;
    // Each line runs from the end of the previous break to the start of the next. A one-unit break
    // at index 1 of a three-unit text gives [0, +1] and [2, +1].
    auto breaks = lineBreak.globalMatch(subject);
    while (breaks.hasNext()) {
        const auto match = breaks.next();
        lines.push_back({start, match.capturedStart() - start});
        start = match.capturedEnd();
    }
    // The rest after the last break counts as a line even when it is empty. An empty text
    // therefore gives the single line [0, +0], and the reader has to deliver that one too.
    lines.push_back({start, subject.size() - start});
    return lines;
}

// The lines the reader finds; on the way, that each says truly which
// characters it holds.
std::vector<Span> linesSplitByHand(QStringView text)
{
    std::vector<Span> lines;
    NetshReportLines reader(text);
    while (const auto line = reader.next()) {
        lines.push_back(*spanIn(text, line->text));
        const QStringView holds = line->text;
        // The flags are compared for equality, so a flag that is set without its character fails
        // just as a missing one does. EXPECT is used because the ASSERT macros need a function
        // returning void.
        EXPECT_EQ(line->holdsColon, holds.contains(u':'));
        EXPECT_EQ(line->holdsPercentSign, holds.contains(u'%'));
        EXPECT_EQ(line->holdsCapitalS, holds.contains(u'S'));
        // One flag covers both Latin and Cyrillic M, small and capital, since the unit words start
        // with either.
        EXPECT_EQ(line->holdsUnitInitial,
            holds.contains(u'm') || holds.contains(u'M') || holds.contains(u'м') || holds.contains(u'М'));
    }
    return lines;
}

class NetshReportPatterns : public testing::Test {
protected:
    const QRegularExpression lineBreak = ecmaRegex(netshReportPatterns::lineBreak);
    const QRegularExpression signal = ecmaRegex(netshReportPatterns::signal);
    // Only this pattern ignores case, which is why the unit words are tested letter by letter
    // further down.
    const QRegularExpression rate = ecmaRegex(netshReportPatterns::rate, true);

    void expectSameAsThePatterns(const QString& text)
    {
        // Hex bytes keep control characters and unusual spaces visible in the failure message,
        // where the text itself would show nothing.
        SCOPED_TRACE(("text: " + text.toUtf8().toHex(' ')).toStdString());
        // The matchers get the raw text and the patterns the cleaned copy. Their spans can still
        // be compared because both texts have the same length.
        const QString subject = withLoneSurrogatesReplaced(text);
        EXPECT_EQ(linesSplitByHand(text), linesSplitBy(lineBreak, subject));
        EXPECT_EQ(spanIn(text, firstSignalMatch(text)), firstGroupOf(signal, subject));
        EXPECT_EQ(spanIn(text, firstRateMatch(text)), firstGroupOf(rate, subject));
    }
};

TEST_F(NetshReportPatterns, AgreeWithThePatternsOnTrickyTexts)
{
    const QString texts[] = {
        u""_s,
        u"\r\n"_s,
        u"\n\r"_s,
        u"\r\r\n\n"_s,
        u"a\rb\nc\r\nd"_s,
        u"    Signal                 : 87%"_s,
        u"1234%"_s,
        u"12345 %"_s,
        u"%% 9 %"_s,
        u"7\u00A0\u3000\uFEFF\u2028%"_s,
        u"7\u0085%"_s,
        u"7\u200B%"_s,
        u"\uFF17% 8%"_s,
        u"9\uFF18%"_s,
        u"x%1\n%"_s,
        u"1\n%"_s,
        u"    Receive rate (Mbps)    : 866.7"_s,
        u"    Empfangsrate (MBit/s)  : 866,7"_s,
        u"Скорость приема (Мбит/с) : 144,4"_s,
        u"Швидкість (МБІТ/С) : 400"_s,
        u"Rate (Mbps) : 866."_s,
        u"Rate (Mbps) : 866.,5"_s,
        u"Rate (Mbps) : .5"_s,
        u"Rate (Mbps) : 1.2.3"_s,
        u"Rate (Mbps) : 1,2,3"_s,
        u"Mbps: n/a Mbit: 5"_s,
        u"Mbps: 1 Mbps: 2"_s,
        u"Mbps:: 3"_s,
        u"mbps\n: 4"_s,
        u"mbps\r: 4"_s,
        u"mbps:\n4"_s,
        u"mbps :\u00A0\u3000866"_s,
        u"mbps :\u0085866"_s,
        u"mb:ps: 5"_s,
        u"Мбit: 7"_s,
        u"Mbpſ: 8"_s,
        u"MbIt: 9"_s,
        u"мбиᲄ: 10"_s,
        u"mmbpsmbps: 11"_s,
        u"mbp: mbit"_s,
        u"Rate (\u0668\u0666 Mbps) : \u0668\u0666"_s,
        u"Signal : 70\xDBFF% 6\xDFFF 7 %"_s,
        u"Rate (Mb\xD83Dps) : 1 (Mbps\xDE00) : 2\xD800"_s,
        u"\xD83D\xDE00 mbit: 3 \xD83D\xDE00%"_s,
    };
    for (const QString& text : texts) {
        expectSameAsThePatterns(text);
    }
}

TEST_F(NetshReportPatterns, AgreeWithThePatternsOnRandomTexts)
{
    // Pieces that the patterns care about, and some that look alike.
    const QString pieces[] = {u"0"_s, u"1"_s, u"12"_s, u"123"_s, u"1234"_s, u"%"_s, u":"_s, u"."_s, u","_s,
        u" "_s, u"\t"_s, u"\v"_s, u"\f"_s, u"\n"_s, u"\r"_s, u"\r\n"_s, u"\u00A0"_s, u"\u1680"_s, u"\u2000"_s,
        u"\u200A"_s, u"\u2028"_s, u"\u2029"_s, u"\u202F"_s, u"\u205F"_s, u"\u3000"_s, u"\uFEFF"_s,
        u"\u0085"_s, u"\u200B"_s, u"\u180E"_s, u"\uFF18"_s, u"\u0660"_s, u"x"_s, u"M"_s, u"m"_s, u"b"_s,
        u"mbps"_s, u"MBit"_s, u"mBiT"_s, u"Mbp"_s, u"Мбит"_s, u"мбіт"_s, u"МБІТ"_s, u"мбиᲄ"_s,
        u"МБИᲅ"_s, u"Мбit"_s, u"Mbpſ"_s, u"Mbıt"_s, u"\u212A"_s, u"SSID"_s, u"\xD800"_s, u"\xDBFF"_s,
        u"\xDC00"_s, u"\xDFFF"_s};
    // The fixed seed yields the same texts in every run, so a failure can be repeated. Adding,
    // removing or reordering pieces changes the texts that are drawn.
    QRandomGenerator generator(13);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Draws 0 to 15 pieces, so the empty text occurs as well. Neighbouring pieces can join
        // into something new: a high and a low surrogate become a valid pair, "\r" and "\n" one
        // sequence.
        for (int count = generator.bounded(16); count > 0; --count) {
            text += pieces[generator.bounded(static_cast<int>(std::size(pieces)))];
        }
        expectSameAsThePatterns(text);
        // Stops at the first text that differs, so that one cause does not fill the log over
        // thousands of rounds.
        if (HasFailure()) {
            return;
        }
    }
}

// Each letter of each unit word replaced by every UTF-16 code unit: the
// matcher must accept exactly the ones the case-insensitive pattern accepts.
TEST_F(NetshReportPatterns, FoldTheUnitWordsAsThePatternDoes)
{
    for (const QString& word : {u"mbps"_s, u"mbit"_s, u"мбит"_s, u"мбіт"_s}) {
        for (qsizetype letter = 0; letter < word.size(); ++letter) {
            // The counter is wider than a code unit on purpose: a char16_t would wrap from 0xFFFF
            // to 0 and the loop would never end.
            for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
                QString text = u"Rate ("_s + word + u") : 5"_s;
                // The word begins at index 6, after "Rate (". For letter 2 of "mbps" the unit at
                // index 8, the "p", is replaced.
                text[6 + letter] = QChar(static_cast<char16_t>(unit));
                const bool byHand = firstRateMatch(text).has_value();
                // Surrogates are among the units tried, so the pattern again needs the cleaned
                // copy.
                if (byHand != firstGroupOf(rate, withLoneSurrogatesReplaced(text)).has_value()) {
                    // Reports only a disagreement and goes on, so one run over the million or so
                    // combinations lists every unit that is folded differently.
                    ADD_FAILURE() << "letter " << letter << " of " << word.toStdString() << " as U+"
                                  << std::hex << static_cast<unsigned>(unit) << ": the matcher says "
                                  << byHand;
                }
            }
        }
    }
}

} // namespace
