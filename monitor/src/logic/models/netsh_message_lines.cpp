/*
 * Narrows a report to the lines that can be messages and stops at the first one the predicate
 * accepts.
 */
#include "logic/models/netsh_message_lines.h"

#include "logic/models/netsh_report_patterns.h"

bool anyMessageLine(QStringView report, const std::function<bool(QStringView line)>& holds)
{
    NetshReportLines lines(report);
    while (const auto line = lines.next()) {
        const QStringView text = line->text;
        // The empty test comes first because front() needs a character.
        if (text.isEmpty() || text.front().isSpace() || text.contains(u"SSID")) {
            continue;
        }
        if (holds(text)) {
            return true;
        }
    }
    return false;
}
