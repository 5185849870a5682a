#pragma once

#include "logic/models/wifi_status.h"
#include "platform/nl80211/nl80211_messages.h"

#include <vector>

// One wireless interface as a poll found it: for a station interface
// associated with an access point, that BSS and the station entry of its
// BSSID, when the kernel had one.
struct Nl80211Link {
    std::uint32_t interfaceIndex = 0;
    // Its radio turned off by an rfkill switch.
    bool radioBlocked = false;
    std::optional<Nl80211Bss> bss;
    std::optional<Nl80211Station> station;
};

// Signal quality in percent from dBm by the rule Windows' WLAN service uses:
// -100 dBm is 0 %, -50 dBm is 100 %, linear between, clamped outside, so
// both platforms show the same number for the same radio conditions.
qint64 signalPercent(int dbm);

// The status the panel shows for the wireless interfaces of one poll: no
// interface is the no-adapter status; otherwise the first associated one in
// interface-index order; when none is, radio off if every interface's radio
// is turned off, else not connected.
WifiStatus linkStatus(const std::vector<Nl80211Link>& links);
