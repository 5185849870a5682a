#include "logic/models/netsh_parser.h"

#include "logic/models/netsh_location_refusal.h"
#include "logic/models/netsh_report_patterns.h"
#include "logic/models/netsh_service_stopped.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

// Unicode White_Space and U+FEFF, which Windows tools sometimes leave at the
// start of their output.
bool isTrimmed(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680
        || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F
        || u == 0x3000 || u == 0xFEFF;
}

QStringView trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin])) {
        ++begin;
    }
    while (end > begin && isTrimmed(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin);
}

// The text before the first colon of a line that holds one, trimmed.
QStringView labelBeforeColon(QStringView line)
{
    return trimmed(line.first(line.indexOf(u':')));
}

// The text after the first colon, trimmed; absent when there is no colon.
std::optional<QStringView> valueAfterColon(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
        return std::nullopt;
    }
    return trimmed(line.sliced(colon + 1));
}

// A rate group (ASCII digits, at most one "." or ",") read as ECMAScript's
// Number reads it once the comma is a point: a value beyond the range of a
// double is infinity, one below it zero.
double rateValue(QStringView group)
{
    QVarLengthArray<char, 32> number(group.size());
    for (qsizetype i = 0; i < group.size(); ++i) {
        number[i] = group[i] == u',' ? '.' : static_cast<char>(group[i].unicode());
    }
    double value = 0;
    if (std::from_chars(number.begin(), number.end(), value).ec == std::errc::result_out_of_range) {
        const bool wholePartAboveZero = std::any_of(number.begin(),
            std::find(number.begin(), number.end(), '.'), [](char digit) { return digit != '0'; });
        return wholePartAboveZero ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return value;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Six pairs of hex digits joined by colons or hyphens.
bool isAccessPointAddress(QStringView text)
{
    if (text.size() != 17) {
        return false;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool separatorPlace = i % 3 == 2;
        if (separatorPlace ? text[i] != u':' && text[i] != u'-' : !isHexDigit(text[i])) {
            return false;
        }
    }
    return true;
}

// Whether a label is the given word, written in small ASCII letters, in any
// letter case: netsh prints "Rssi" in some languages and "RSSI" in others.
bool isLabel(QStringView label, std::u16string_view word)
{
    return std::equal(label.begin(), label.end(), word.begin(), word.end(),
        [](QChar c, char16_t lower) { return c.unicode() < 0x80 && (c.unicode() | 0x20) == lower; });
}

// A level in dBm as the report prints it: a minus sign and digits and nothing
// else, below zero and within an int. A positive or garbled value is no level.
std::optional<int> negativeDbm(QStringView value)
{
    if (value.size() < 2 || value[0] != u'-') {
        return std::nullopt;
    }
    qint64 magnitude = 0;
    for (const QChar c : value.sliced(1)) {
        if (c.unicode() < u'0' || c.unicode() > u'9') {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > -qint64(std::numeric_limits<int>::min())) {
            return std::nullopt;
        }
    }
    if (magnitude == 0) {
        return std::nullopt;
    }
    return int(-magnitude);
}

// The level of a field labelled RSSI, "Rssi : -65": a whole line, or one of
// the fields of a multi-link report's link line.
std::optional<int> rssiField(QStringView field)
{
    const auto value = valueAfterColon(field);
    if (!value || !isLabel(labelBeforeColon(field), u"rssi")) {
        return std::nullopt;
    }
    return negativeDbm(*value);
}

bool isWholeNumber(QStringView text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The level of a link line, a list of fields that begins with the link's
// number, such as "LinkID: 1, Local: ..., AP: ..., RSSI: -45, Channel: 37,
// Band: 6 GHz": its first RSSI field after a comma. Only a line labelled
// LinkID is one: the value of another field can be a name the user chose,
// and a profile or an interface named "1,rssi:-5" would give the level.
std::optional<int> linkRssi(QStringView line)
{
    qsizetype comma = line.indexOf(u',');
    if (comma < 0) {
        return std::nullopt;
    }
    const QStringView linkField = line.first(comma);
    const auto linkNumber = valueAfterColon(linkField);
    if (!linkNumber || !isLabel(labelBeforeColon(linkField), u"linkid") || !isWholeNumber(*linkNumber)) {
        return std::nullopt;
    }
    while (comma >= 0) {
        const qsizetype next = line.indexOf(u',', comma + 1);
        if (const auto level
            = rssiField(line.sliced(comma + 1, (next < 0 ? line.size() : next) - comma - 1))) {
            return level;
        }
        comma = next;
    }
    return std::nullopt;
}

// Which label the line holds: "BSSID" anywhere, else "SSID", else neither.
enum class SsidLabel { none, ssid, bssid };

SsidLabel ssidLabelIn(QStringView line)
{
    SsidLabel label = SsidLabel::none;
    for (qsizetype i = 0; i + 4 <= line.size(); ++i) {
        if (line[i] == u'S' && line[i + 1] == u'S' && line[i + 2] == u'I' && line[i + 3] == u'D') {
            if (i > 0 && line[i - 1] == u'B') {
                return SsidLabel::bssid;
            }
            label = SsidLabel::ssid;
        }
    }
    return label;
}

// What the lines tell, as views into the report until the status is made.
struct Findings {
    std::optional<QStringView> ssid;
    std::optional<QStringView> bssid;
    std::optional<qint64> signal;
    // The level of the interface whose signal is shown; without a signal,
    // the first interface's that gives one.
    std::optional<int> rssiDbm;
    double rates[2] = {};
    int rateCount = 0;
    bool sawColon = false;

    // The interface being read: netsh separates interfaces by an empty line.
    // Its first RSSI line's level wins over any link's: a report has link
    // lines in place of the RSSI line, not beside it.
    struct Interface {
        bool showsSignal = false;
        std::optional<int> rssiDbm;
        std::optional<int> firstLinkRssiDbm;
    } current;
    bool levelSettled = false;

    void endInterface()
    {
        const auto level = current.rssiDbm ? current.rssiDbm : current.firstLinkRssiDbm;
        if (!levelSettled && (current.showsSignal || (!signal && level && !rssiDbm))) {
            rssiDbm = level;
            levelSettled = current.showsSignal;
        }
        current = {};
    }

    // Some languages label the access point's address with "SSID" and
    // without "BSSID" (French: "Point d'accès d'identificateur SSID (Service
    // Set Identifier)"); a network's own line is labelled with the bare word.
    static bool isAccessPointLine(QStringView line, QStringView value)
    {
        return labelBeforeColon(line) != u"SSID" && isAccessPointAddress(value);
    }

    void visit(const NetshReportLine& line)
    {
        if (trimmed(line.text).isEmpty()) {
            endInterface();
            return;
        }
        sawColon = sawColon || line.holdsColon;
        // "BSSID" holds "SSID", so a line holding "SSID" is tested for "BSSID"
        // first.
        if (line.holdsCapitalS) {
            if (const SsidLabel label = ssidLabelIn(line.text); label != SsidLabel::none) {
                if (auto value = valueAfterColon(line.text)) {
                    (label == SsidLabel::bssid || isAccessPointLine(line.text, *value) ? bssid : ssid)
                        = value;
                }
                return;
            }
        }
        if (!signal && line.holdsPercentSign) {
            if (const auto digits = firstSignalMatch(line.text)) {
                signal = digits->toLongLong();
                current.showsSignal = true;
            }
        }
        // Rates after the second are ignored.
        if (rateCount < 2 && line.holdsColon && line.holdsUnitInitial) {
            if (const auto group = firstRateMatch(line.text)) {
                rates[rateCount++] = rateValue(*group);
            }
        }
        if (!current.rssiDbm && line.holdsLetterR && line.holdsColon) {
            current.rssiDbm = rssiField(line.text);
            if (!current.rssiDbm && !current.firstLinkRssiDbm) {
                current.firstLinkRssiDbm = linkRssi(line.text);
            }
        }
    }
};

} // namespace

WifiStatus parseNetshInterfaces(const QString& report)
{
    if (isServiceStopped(report)) {
        return WifiStatus::serviceOff();
    }
    if (isLocationRefusal(report)) {
        return WifiStatus::locationOff();
    }
    Findings findings;
    NetshReportLines lines(report);
    while (const auto line = lines.next()) {
        findings.visit(*line);
    }
    findings.endInterface();

    const bool connected = findings.ssid && !findings.ssid->isEmpty();
    if (!connected && !findings.sawColon) {
        return WifiStatus::noAdapter();
    }
    WifiStatus status;
    status.connected = connected;
    if (findings.ssid) {
        status.ssid = findings.ssid->toString();
    }
    if (findings.bssid) {
        status.bssid = findings.bssid->toString();
    }
    status.signal = findings.signal;
    status.rssiDbm = findings.rssiDbm;
    if (findings.rateCount > 0) {
        status.rxMbps = findings.rates[0];
    }
    if (findings.rateCount > 1) {
        status.txMbps = findings.rates[1];
    }
    return status;
}
