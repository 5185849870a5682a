#pragma once

#include <QByteArray>

#include <array>
#include <cstdint>
#include <optional>

struct nlmsghdr;

// Readers of the three kinds of nl80211 reply that a poll asks for. Each
// takes one whole generic-netlink message (header and attributes, all of its
// nlmsg_len bytes in memory) and yields what the message says, or nothing
// when it is not about that or an attribute it needs is malformed. They keep
// nothing and read nothing outside the message.

using MacAddress = std::array<std::uint8_t, 6>;

// An entry of the interface dump.
struct Nl80211Interface {
    std::uint32_t index = 0;
    // Its name, as sysfs knows it; empty when the kernel gave none.
    QByteArray name;
    // Only a station (client) interface is associated with an access point.
    bool station = false;
};

// The BSS of a scan-dump entry that the interface is associated with.
struct Nl80211Bss {
    MacAddress bssid{};
    // The raw bytes of the SSID element; absent when the entry has none.
    std::optional<QByteArray> ssid;
};

// An entry of the station dump: the peer's address, its signal in dBm and
// its bit rates in units of 100 kbit/s.
struct Nl80211Station {
    MacAddress address{};
    std::optional<int> signalDbm;
    std::optional<std::uint32_t> rxRate;
    std::optional<std::uint32_t> txRate;
};

std::optional<Nl80211Interface> interfaceFromMessage(nlmsghdr* message);
// Only the entry whose BSS status is "associated"; every other is nothing.
std::optional<Nl80211Bss> associatedBssFromMessage(nlmsghdr* message);
std::optional<Nl80211Station> stationFromMessage(nlmsghdr* message);
