#include "logic/models/netsh_parser.h"

#include "logic/models/ecma_regex.h"

#include <QRegularExpression>
#include <QStringView>

#include <vector>

namespace {

// The patterns keep ECMAScript's wording; ecmaRegex gives them its meaning.
const QRegularExpression& lineBreak()
{
    static const QRegularExpression pattern = ecmaRegex(u"\r\n|\n|\r");
    return pattern;
}

const QRegularExpression& signalPattern()
{
    static const QRegularExpression pattern = ecmaRegex(u"(\\d{1,3})\\s*%");
    return pattern;
}

const QRegularExpression& ratePattern()
{
    static const QRegularExpression pattern
        = ecmaRegex(u"(?:mbps|mbit|мбит|мбіт)[^\\n:]*:\\s*([\\d]+(?:[.,]\\d+)?)", true);
    return pattern;
}

// Unicode White_Space and U+FEFF, which Windows tools sometimes leave at the
// start of their output.
bool isTrimmed(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || u == 0x20 || u == 0x85 || u == 0xA0 || u == 0x1680
        || (u >= 0x2000 && u <= 0x200A) || u == 0x2028 || u == 0x2029 || u == 0x202F || u == 0x205F
        || u == 0x3000 || u == 0xFEFF;
}

QString trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin])) {
        ++begin;
    }
    while (end > begin && isTrimmed(text[end - 1])) {
        --end;
    }
    return text.sliced(begin, end - begin).toString();
}

// The text after the first colon, trimmed; absent when there is no colon.
std::optional<QString> valueAfterColon(QStringView line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
        return std::nullopt;
    }
    return trimmed(line.sliced(colon + 1));
}

struct Findings {
    std::optional<QString> ssid;
    std::optional<QString> bssid;
    std::optional<qint64> signal;
    std::vector<double> rates;

    void visit(QStringView line)
    {
        // "BSSID" holds "SSID", so it is tested first.
        if (line.contains(u"BSSID")) {
            if (auto value = valueAfterColon(line)) {
                bssid = std::move(value);
            }
            return;
        }
        if (line.contains(u"SSID")) {
            if (auto value = valueAfterColon(line)) {
                ssid = std::move(value);
            }
            return;
        }
        if (!signal) {
            const auto match = signalPattern().match(line);
            if (match.hasMatch()) {
                signal = match.capturedView(1).toLongLong();
            }
        }
        const auto rate = ratePattern().match(line);
        if (rate.hasMatch()) {
            bool ok = false;
            const double value = rate.captured(1).replace(u',', u'.').toDouble(&ok);
            if (ok) {
                rates.push_back(value);
            }
        }
    }
};

} // namespace

WifiStatus parseNetshInterfaces(const QString& report)
{
    Findings findings;
    qsizetype lineStart = 0;
    auto breaks = lineBreak().globalMatch(QStringView(report));
    while (breaks.hasNext()) {
        const auto match = breaks.next();
        findings.visit(QStringView(report).sliced(lineStart, match.capturedStart() - lineStart));
        lineStart = match.capturedEnd();
    }
    findings.visit(QStringView(report).sliced(lineStart));

    const bool connected = findings.ssid && !findings.ssid->isEmpty();
    if (!connected && !report.contains(u':')) {
        return WifiStatus::noAdapter();
    }
    WifiStatus status;
    status.connected = connected;
    status.ssid = std::move(findings.ssid);
    status.bssid = std::move(findings.bssid);
    status.signal = findings.signal;
    if (!findings.rates.empty()) {
        status.rxMbps = findings.rates[0];
    }
    if (findings.rates.size() > 1) {
        status.txMbps = findings.rates[1];
    }
    return status;
}
