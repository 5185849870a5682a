#include "logic/models/netsh_location_refusal.h"

#include "logic/models/netsh_message_lines.h"

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The first number after the function's name on its line is the error code
// it returned, wherever the language puts its words around it.
bool reportsErrorFive(QStringView line)
{
    constexpr QStringView function = u"WlanQueryInterface";
    const qsizetype at = line.indexOf(function);
    if (at < 0) {
        return false;
    }
    qsizetype start = at + function.size();
    while (start < line.size() && !isAsciiDigit(line[start])) {
        ++start;
    }
    qsizetype end = start;
    while (end < line.size() && isAsciiDigit(line[end])) {
        ++end;
    }
    return line.sliced(start, end - start) == u"5";
}

} // namespace

bool isLocationRefusal(QStringView report)
{
    return anyMessageLine(report,
        [](QStringView line) { return line.contains(locationSettingsAddress) || reportsErrorFive(line); });
}
