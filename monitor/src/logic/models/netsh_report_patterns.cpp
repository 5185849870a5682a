#include "logic/models/netsh_report_patterns.h"

#include <array>

namespace {

// ECMAScript's \s: WhiteSpace and LineTerminator.
bool isEcmaWhiteSpace(char16_t c)
{
    if (c <= u' ') {
        return c == u' ' || (c >= u'\t' && c <= u'\r');
    }
    return c >= 0xA0
        && (c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029
            || c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF);
}

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Case-insensitive equality with one letter of the unit words, as ECMAScript
// decides it without the u flag: both sides upper-cased, and no non-ASCII
// character ever equals an ASCII one (so U+017F long s is not "s" and U+0131
// dotless i is not "i").
bool isAsciiLetter(char16_t c, char16_t lower)
{
    return (c | 0x20) == lower;
}

bool isCyrillicLetter(char16_t c, char16_t lower, char16_t upper)
{
    return c == lower || c == upper;
}

// т: U+1C84 tall te and U+1C85 three-legged te upper-case to Т as well.
bool isCyrillicTe(char16_t c)
{
    return c == u'т' || c == u'Т' || c == 0x1C84 || c == 0x1C85;
}

// mbps, mbit, мбит or мбіт, in any letter case, starting at word.
bool isUnitWord(const char16_t* word)
{
    if (isAsciiLetter(word[0], u'm')) {
        return isAsciiLetter(word[1], u'b')
            && ((isAsciiLetter(word[2], u'p') && isAsciiLetter(word[3], u's'))
                || (isAsciiLetter(word[2], u'i') && isAsciiLetter(word[3], u't')));
    }
    return isCyrillicLetter(word[0], u'м', u'М') && isCyrillicLetter(word[1], u'б', u'Б')
        && (isCyrillicLetter(word[2], u'и', u'И') || isCyrillicLetter(word[2], u'і', u'І'))
        && isCyrillicTe(word[3]);
}

// Whether a unit word stands in text with no line feed after it, so that
// [^\n:]* carries it to the text's end.
bool unitWordReachesTheEnd(QStringView text)
{
    const char16_t* const characters = text.utf16();
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t c = characters[i];
        if (c == u'\n') {
            return false;
        }
        // Every unit word starts with m, M, м or М.
        if (((c | 0x20) == u'm' || (c | 0x20) == u'м') && i + 4 <= text.size()
            && isUnitWord(characters + i)) {
            return true;
        }
    }
    return false;
}

enum LineMark : quint8 {
    lineBreakMark = 1,
    colonMark = 2,
    percentSignMark = 4,
    unitInitialMark = 8,
    capitalSMark = 16,
    letterRMark = 32,
};

constexpr auto asciiLineMarks = [] {
    std::array<quint8, 128> marks{};
    marks[u'\r'] = marks[u'\n'] = lineBreakMark;
    marks[u':'] = colonMark;
    marks[u'%'] = percentSignMark;
    marks[u'm'] = marks[u'M'] = unitInitialMark;
    marks[u'S'] = capitalSMark;
    marks[u'r'] = marks[u'R'] = letterRMark;
    return marks;
}();

// \s*([\d]+(?:[.,]\d+)?) at from: the group, or nothing.
std::optional<QStringView> rateNumberAt(QStringView text, qsizetype from)
{
    qsizetype start = from;
    while (start < text.size() && isEcmaWhiteSpace(text[start].unicode())) {
        ++start;
    }
    qsizetype end = start;
    while (end < text.size() && isAsciiDigit(text[end].unicode())) {
        ++end;
    }
    if (end == start) {
        return std::nullopt;
    }
    if (end + 1 < text.size() && (text[end] == u'.' || text[end] == u',')
        && isAsciiDigit(text[end + 1].unicode())) {
        end += 2;
        while (end < text.size() && isAsciiDigit(text[end].unicode())) {
            ++end;
        }
    }
    return text.sliced(start, end - start);
}

} // namespace

std::optional<NetshReportLine> NetshReportLines::next()
{
    if (finished) {
        return std::nullopt;
    }
    // One plain loop over the characters: a report's lines are short, too
    // short for a vectorised search per character kind to pay off.
    const char16_t* const characters = text.utf16();
    quint8 marks = 0;
    qsizetype lineEnd = lineStart;
    for (; lineEnd < text.size(); ++lineEnd) {
        const char16_t c = characters[lineEnd];
        if (c < asciiLineMarks.size()) {
            const quint8 mark = asciiLineMarks[c];
            if (mark == lineBreakMark) {
                break;
            }
            marks |= mark;
        } else if ((c | 0x20) == u'м') {
            marks |= unitInitialMark;
        }
    }
    const NetshReportLine line{text.sliced(lineStart, lineEnd - lineStart), (marks & colonMark) != 0,
        (marks & percentSignMark) != 0, (marks & unitInitialMark) != 0, (marks & capitalSMark) != 0,
        (marks & letterRMark) != 0};
    if (lineEnd == text.size()) {
        finished = true;
    } else {
        // Carriage return plus line feed is one break, tried before either alone.
        const bool crLf
            = characters[lineEnd] == u'\r' && lineEnd + 1 < text.size() && characters[lineEnd + 1] == u'\n';
        lineStart = lineEnd + (crLf ? 2 : 1);
    }
    return line;
}

std::optional<QStringView> firstSignalMatch(QStringView text)
{
    // A match ends at a "%" and holds only digits and white space before it,
    // so the match ending at an earlier "%" always starts earlier: the first
    // "%" with a digit before its white space decides. From a start in a run
    // of more than three digits \d{1,3} stops on a digit, so the match starts
    // at most three digits before the run's end.
    for (qsizetype percent = 0; percent < text.size(); ++percent) {
        if (text[percent] != u'%') {
            continue;
        }
        qsizetype digitsEnd = percent;
        while (digitsEnd > 0 && isEcmaWhiteSpace(text[digitsEnd - 1].unicode())) {
            --digitsEnd;
        }
        qsizetype digitsStart = digitsEnd;
        while (
            digitsStart > 0 && digitsEnd - digitsStart < 3 && isAsciiDigit(text[digitsStart - 1].unicode())) {
            --digitsStart;
        }
        if (digitsStart < digitsEnd) {
            return text.sliced(digitsStart, digitsEnd - digitsStart);
        }
    }
    return std::nullopt;
}

std::optional<QStringView> firstRateMatch(QStringView text)
{
    // [^\n:]* carries a unit word to the first colon after it, unless a line
    // feed comes first, and no further. So the colons are taken in order, each
    // with the unit words that reach it; all of those share the colon's number,
    // and the first colon with a word and a number gives the leftmost match.
    qsizetype wordsFrom = 0;
    for (qsizetype colon = text.indexOf(u':'); colon >= 0; colon = text.indexOf(u':', colon + 1)) {
        const QStringView beforeColon = text.sliced(wordsFrom, colon - wordsFrom);
        wordsFrom = colon + 1;
        if (unitWordReachesTheEnd(beforeColon)) {
            if (auto number = rateNumberAt(text, colon + 1)) {
                return number;
            }
        }
    }
    return std::nullopt;
}
