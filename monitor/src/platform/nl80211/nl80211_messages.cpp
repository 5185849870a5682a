/*
 * Turns raw nl80211 replies into small value structs. Each reader first parses the message's
 * top-level attributes against one shared policy, then, for a BSS or a station, parses the nested
 * attributes against a policy of its own. The policies carry the length checks, so the code that
 * extracts values tests for presence and does not measure again. Results own copies of their bytes
 * and stay valid once the message is gone.
 */
#include "platform/nl80211/nl80211_messages.h"

#include <linux/nl80211.h>
#include <netlink/attr.h>
#include <netlink/genl/genl.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr int ssidElementId = 0;

// Attribute tables and their policies are indexed by attribute type, from 0
// to the family's highest type.
template <std::size_t size> using Attributes = std::array<nlattr*, size>;
template <int maxType> using Policy = std::array<nla_policy, maxType + 1>;

// The message's own attributes, each checked against the policy: one that is
// shorter than its type needs rejects the whole message.
template <std::size_t size>
std::optional<Attributes<size>> parseMessage(nlmsghdr* message, const std::array<nla_policy, size>& policy)
{
    // Zeroed, so that an attribute the message lacks reads as null. The highest type is size - 1;
    // libnl skips types above it, such as those a newer kernel adds.
    Attributes<size> attributes{};
    if (genlmsg_parse(message, 0, attributes.data(), int(size - 1), policy.data()) < 0) {
        return std::nullopt;
    }
    return attributes;
}

// Does for the attributes inside one attribute what parseMessage does for a message. A null
// attribute gives nothing too, so a caller may pass one that was absent.
template <std::size_t size>
std::optional<Attributes<size>> parseNested(nlattr* nested, const std::array<nla_policy, size>& policy)
{
    Attributes<size> attributes{};
    if (nested == nullptr || nla_parse_nested(attributes.data(), int(size - 1), nested, policy.data()) < 0) {
        return std::nullopt;
    }
    return attributes;
}

// Copies six bytes without looking at the attribute's length: it must not be null and must come
// from a table whose policy sets a minimum length of 6 for it.
MacAddress macFrom(const nlattr* attribute)
{
    MacAddress mac;
    std::memcpy(mac.data(), nla_data(attribute), mac.size());
    return mac;
}

// The SSID element among the information elements: each is an id byte, a
// length byte and that many bytes. An element that runs past the end ends
// the search.
std::optional<QByteArray> ssidFromElements(const nlattr* elements)
{
    const auto* data = static_cast<const std::uint8_t*>(nla_data(elements));
    const std::size_t size = std::size_t(std::max(nla_len(elements), 0));
    // For the bytes 01 02 xx xx 00 03 61 62 63, the first element has id 1 and length 2, so the
    // search moves to 4; there id 0 and length 3 end exactly at the size, 9, and "abc" is
    // returned. A lone last byte has no length byte and is not read.
    for (std::size_t at = 0; at + 2 <= size;) {
        const std::uint8_t id = data[at];
        const std::size_t length = data[at + 1];
        if (at + 2 + length > size) {
            return std::nullopt;
        }
        // A length of 0 gives an empty SSID rather than nothing, so "present but empty" stays
        // distinct from "not there".
        if (id == ssidElementId) {
            return QByteArray(reinterpret_cast<const char*>(data + at + 2), qsizetype(length));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Built at the first call and shared by the readers below. Types not set here stay zeroed, which
// is NLA_UNSPEC with no minimum, so libnl accepts them at any length.
const Policy<NL80211_ATTR_MAX>& messagePolicy()
{
    static const Policy<NL80211_ATTR_MAX> policy = [] {
        Policy<NL80211_ATTR_MAX> p{};
        p[NL80211_ATTR_IFINDEX] = {NLA_U32, 0, 0};
        p[NL80211_ATTR_IFTYPE] = {NLA_U32, 0, 0};
        // A string with its closing NUL, which libnl checks for this type only.
        p[NL80211_ATTR_IFNAME] = {NLA_STRING, 0, 0};
        // For NLA_UNSPEC the second value is the minimum length; macFrom depends on it.
        p[NL80211_ATTR_MAC] = {NLA_UNSPEC, 6, 0};
        p[NL80211_ATTR_BSS] = {NLA_NESTED, 0, 0};
        p[NL80211_ATTR_STA_INFO] = {NLA_NESTED, 0, 0};
        return p;
    }();
    return policy;
}

// Gives the rate in units of 100 kbit/s, so 8667 is 866.7 Mbit/s, or nothing when the attribute is
// malformed or has neither field.
std::optional<std::uint32_t> bitRate(nlattr* nested)
{
    Policy<NL80211_RATE_INFO_MAX> policy{};
    policy[NL80211_RATE_INFO_BITRATE] = {NLA_U16, 0, 0};
    policy[NL80211_RATE_INFO_BITRATE32] = {NLA_U32, 0, 0};
    const auto rate = parseNested(nested, policy);
    if (!rate) {
        return std::nullopt;
    }
    // The 16-bit field saturates at 6.5 Gbit/s; the 32-bit one does not.
    if ((*rate)[NL80211_RATE_INFO_BITRATE32] != nullptr) {
        return nla_get_u32((*rate)[NL80211_RATE_INFO_BITRATE32]);
    }
    if ((*rate)[NL80211_RATE_INFO_BITRATE] != nullptr) {
        return nla_get_u16((*rate)[NL80211_RATE_INFO_BITRATE]);
    }
    return std::nullopt;
}

} // namespace

std::optional<Nl80211Interface> interfaceFromMessage(nlmsghdr* message)
{
    const auto attributes = parseMessage(message, messagePolicy());
    if (!attributes || (*attributes)[NL80211_ATTR_IFINDEX] == nullptr) {
        return std::nullopt;
    }
    // Type and name may be absent: without a type the interface does not count as a station, and
    // the poll then asks for no scan entries for it.
    const nlattr* type = (*attributes)[NL80211_ATTR_IFTYPE];
    nlattr* name = (*attributes)[NL80211_ATTR_IFNAME];
    return Nl80211Interface{
        .index = nla_get_u32((*attributes)[NL80211_ATTR_IFINDEX]),
        .name = name != nullptr ? QByteArray(nla_get_string(name)) : QByteArray(),
        .station = type != nullptr && nla_get_u32(type) == NL80211_IFTYPE_STATION,
    };
}

std::optional<Nl80211Bss> associatedBssFromMessage(nlmsghdr* message)
{
    const auto attributes = parseMessage(message, messagePolicy());
    if (!attributes) {
        return std::nullopt;
    }
    Policy<NL80211_BSS_MAX> policy{};
    policy[NL80211_BSS_BSSID] = {NLA_UNSPEC, 6, 0};
    policy[NL80211_BSS_STATUS] = {NLA_U32, 0, 0};
    policy[NL80211_BSS_INFORMATION_ELEMENTS] = {NLA_UNSPEC, 0, 0};
    const auto bss = parseNested((*attributes)[NL80211_ATTR_BSS], policy);
    // The presence tests must come before the status is read. Scan entries of networks that were
    // merely heard have no associated status and end here.
    if (!bss || (*bss)[NL80211_BSS_BSSID] == nullptr || (*bss)[NL80211_BSS_STATUS] == nullptr
        || nla_get_u32((*bss)[NL80211_BSS_STATUS]) != NL80211_BSS_STATUS_ASSOCIATED) {
        return std::nullopt;
    }
    Nl80211Bss found{.bssid = macFrom((*bss)[NL80211_BSS_BSSID]), .ssid = std::nullopt};
    if ((*bss)[NL80211_BSS_INFORMATION_ELEMENTS] != nullptr) {
        // An entry without a readable SSID is still returned, since the status alone decides the
        // association.
        found.ssid = ssidFromElements((*bss)[NL80211_BSS_INFORMATION_ELEMENTS]);
    }
    return found;
}

std::optional<Nl80211Station> stationFromMessage(nlmsghdr* message)
{
    const auto attributes = parseMessage(message, messagePolicy());
    if (!attributes || (*attributes)[NL80211_ATTR_MAC] == nullptr) {
        return std::nullopt;
    }
    Policy<NL80211_STA_INFO_MAX> policy{};
    policy[NL80211_STA_INFO_SIGNAL] = {NLA_U8, 0, 0};
    policy[NL80211_STA_INFO_SIGNAL_AVG] = {NLA_U8, 0, 0};
    policy[NL80211_STA_INFO_RX_BITRATE] = {NLA_NESTED, 0, 0};
    policy[NL80211_STA_INFO_TX_BITRATE] = {NLA_NESTED, 0, 0};
    Nl80211Station station;
    station.address = macFrom((*attributes)[NL80211_ATTR_MAC]);
    // Missing details still yield a station with its address, whereas malformed ones, below,
    // discard the entry.
    if ((*attributes)[NL80211_ATTR_STA_INFO] == nullptr) {
        return station;
    }
    const auto info = parseNested((*attributes)[NL80211_ATTR_STA_INFO], policy);
    if (!info) {
        return std::nullopt;
    }
    // The average is steadier than the last frame's signal; both are signed
    // dBm in one byte.
    if (const nlattr* signal = (*info)[NL80211_STA_INFO_SIGNAL_AVG] ? (*info)[NL80211_STA_INFO_SIGNAL_AVG]
                                                                    : (*info)[NL80211_STA_INFO_SIGNAL]) {
        // The cast to int8_t restores the sign: byte 190 becomes -66, while widening it directly
        // would give 190.
        station.signalDbm = int(std::int8_t(nla_get_u8(signal)));
    }
    if ((*info)[NL80211_STA_INFO_RX_BITRATE] != nullptr) {
        // A malformed rate leaves just that rate unset; the station is kept.
        station.rxRate = bitRate((*info)[NL80211_STA_INFO_RX_BITRATE]);
    }
    if ((*info)[NL80211_STA_INFO_TX_BITRATE] != nullptr) {
        station.txRate = bitRate((*info)[NL80211_STA_INFO_TX_BITRATE]);
    }
    return station;
}
