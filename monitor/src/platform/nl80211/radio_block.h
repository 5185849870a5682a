#pragma once

#include <QByteArray>
#include <QString>

// Whether the radio of a wireless interface is turned off: the rfkill switch
// of the interface's wireless device (its phy) blocked, by software (the
// desktop's Wi-Fi switch, "rfkill block") or by hardware (a key or a
// switch). Read from sysfs, which every user may read: the phy80211 link of
// the interface's folder in netClassFolder leads to the device, whose rfkill
// entries hold "soft" and "hard". An interface whose device has no switch,
// or whose state cannot be read, counts as not blocked.
bool radioBlocked(
    const QByteArray& interfaceName, const QString& netClassFolder = QStringLiteral("/sys/class/net"));
