/*
 * Asks anyMessageLine for a line containing the service name, matched case-sensitively.
 */
#include "logic/models/netsh_service_stopped.h"

#include "logic/models/netsh_message_lines.h"

bool isServiceStopped(QStringView report)
{
    return anyMessageLine(report, [](QStringView line) { return line.contains(u"wlansvc"); });
}
