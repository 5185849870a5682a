#pragma once

#include "logic/models/wifi_status.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <optional>

struct nlmsghdr;

// Asks the kernel for a dump of an nl80211 command, for one interface when
// interfaceIndex is given, and hands each reply message to visit.
using Nl80211Dump = std::function<void(std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
    const std::function<void(nlmsghdr*)>& visit)>;

// Whether the radio of the interface of this name is turned off.
using RadioBlocked = std::function<bool(const QByteArray& interfaceName)>;

// One reading of the Wi-Fi state through dump: the interfaces; for each
// station interface the scan entry it is associated with; for that BSS its
// station entry; for each interface not associated, whether its radio is
// turned off. Failures of dump pass through.
WifiStatus readNl80211Status(const Nl80211Dump& dump, const RadioBlocked& radioBlocked);
