#include "logic/models/netsh_location_refusal.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The first number after the function's name on its line is the error code
// it returned, wherever the language puts its words around it.
bool reportsErrorFive(QStringView report, qsizetype nameEnd)
{
    qsizetype start = nameEnd;
    while (start < report.size() && !isAsciiDigit(report[start]) && report[start] != u'\n'
        && report[start] != u'\r') {
        ++start;
    }
    qsizetype end = start;
    while (end < report.size() && isAsciiDigit(report[end])) {
        ++end;
    }
    return report.sliced(start, end - start) == u"5";
}

} // namespace

bool isLocationRefusal(QStringView report)
{
    if (report.contains(locationSettingsAddress)) {
        return true;
    }
    constexpr QStringView function = u"WlanQueryInterface";
    for (qsizetype at = report.indexOf(function); at >= 0; at = report.indexOf(function, at + 1)) {
        if (reportsErrorFive(report, at + function.size())) {
            return true;
        }
    }
    return false;
}
