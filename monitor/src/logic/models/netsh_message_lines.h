#pragma once

#include <QStringView>

#include <functional>

// Whether any line of a report that can be the system's own message holds
// what is asked. netsh prints its messages from the line's start and the
// fields of an interface indented under its heading, so an indented line, and
// any line labelled SSID, is a field: a network's or profile's name stands
// there, and whatever a name spells out must not pass for a message.
bool anyMessageLine(QStringView report, const std::function<bool(QStringView line)>& holds);
