#pragma once

#include <QStringView>

#include <optional>

// The three ECMAScript patterns a netsh report is read with, and a matcher for
// each that finds exactly the first match ECMAScript would find (leftmost
// start, greedy quantifiers, \d ASCII only, \s ECMAScript's white-space set,
// case-insensitive as ECMAScript folds letters, Cyrillic included) by scanning
// the text by hand: a regex engine spends a match object, a heap allocation
// and a check of the subject's UTF-16 on every line for every pattern, which
// is most of the time a parse would take.
//
// Like ECMAScript's patterns without the u flag, the matchers work on UTF-16
// code units, so any text matches, lone surrogates included; none of the
// patterns' characters is a surrogate.
namespace netshReportPatterns {

inline constexpr QStringView lineBreak = u"\r\n|\n|\r";
inline constexpr QStringView signal = u"(\\d{1,3})\\s*%";
// Matched case-insensitively.
inline constexpr QStringView rate = u"(?:mbps|mbit|мбит|мбіт)[^\\n:]*:\\s*([\\d]+(?:[.,]\\d+)?)";

} // namespace netshReportPatterns

// One line of a report, and whether it holds the characters without which no
// pattern can match in it and no SSID, BSSID or RSSI label stand in it, so
// that most lines are passed over after the one look that finds their end.
struct NetshReportLine {
    QStringView text;
    bool holdsColon = false; // rate
    bool holdsPercentSign = false; // signal
    bool holdsUnitInitial = false; // rate: m, M, м or М
    bool holdsCapitalS = false; // SSID and BSSID
    bool holdsLetterR = false; // RSSI in any letter case: r or R
};

// The lines of a text, split at every match of netshReportPatterns::lineBreak:
// a text with n breaks has n + 1 lines, the lines are views into the text.
class NetshReportLines {
public:
    explicit NetshReportLines(QStringView report)
        : text(report)
    {
    }

    // The next line; nothing after the last one.
    std::optional<NetshReportLine> next();

private:
    QStringView text;
    qsizetype lineStart = 0;
    bool finished = false;
};

// Group 1 of the first match of netshReportPatterns::signal in text.
std::optional<QStringView> firstSignalMatch(QStringView text);

// Group 1 of the first match of netshReportPatterns::rate in text.
std::optional<QStringView> firstRateMatch(QStringView text);
