#pragma once

// nl80211 replies built in memory with libnl's own constructors, as the
// kernel sends them, each kept in a buffer of exactly its length so that a
// read past its end is caught by the address sanitizer.

#include <linux/nl80211.h>
#include <netlink/attr.h>
#include <netlink/genl/genl.h>
#include <netlink/msg.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Nl80211Reply {
public:
    explicit Nl80211Reply(std::uint8_t command)
        : message_(nlmsg_alloc())
    {
        genlmsg_put(message_.get(), 0, 0, testFamilyId, 0, 0, command, 0);
    }

    nl_msg* get() { return message_.get(); }

    // The finished message, cut to its first length bytes when given (the
    // header's length says so too).
    std::vector<std::uint8_t> bytes(std::optional<std::uint32_t> length = std::nullopt) const
    {
        const nlmsghdr* header = nlmsg_hdr(message_.get());
        const std::uint32_t size = length.value_or(header->nlmsg_len);
        std::vector<std::uint8_t> copy(size);
        std::memcpy(copy.data(), header, std::min(size, header->nlmsg_len));
        reinterpret_cast<nlmsghdr*>(copy.data())->nlmsg_len = size;
        return copy;
    }

private:
    static constexpr int testFamilyId = 0x1c;

    struct Deleter {
        void operator()(nl_msg* message) const { nlmsg_free(message); }
    };
    std::unique_ptr<nl_msg, Deleter> message_;
};

using Mac = std::vector<std::uint8_t>;

inline std::vector<std::uint8_t> interfaceReply(
    std::uint32_t index, std::uint32_t type = NL80211_IFTYPE_STATION)
{
    Nl80211Reply reply(NL80211_CMD_NEW_INTERFACE);
    nla_put_u32(reply.get(), NL80211_ATTR_IFINDEX, index);
    nla_put_string(reply.get(), NL80211_ATTR_IFNAME, ("wlan" + std::to_string(index)).c_str());
    nla_put_u32(reply.get(), NL80211_ATTR_IFTYPE, type);
    return reply.bytes();
}

// An interface whose name lacks its closing NUL, and comes last, so that a
// read of it as a C string runs off the end of the reply.
inline std::vector<std::uint8_t> interfaceReplyWithUnendedName(std::uint32_t index)
{
    Nl80211Reply reply(NL80211_CMD_NEW_INTERFACE);
    nla_put_u32(reply.get(), NL80211_ATTR_IFINDEX, index);
    nla_put_u32(reply.get(), NL80211_ATTR_IFTYPE, NL80211_IFTYPE_STATION);
    const std::string name = "wlan" + std::to_string(index) + "xyz";
    nla_put(reply.get(), NL80211_ATTR_IFNAME, int(name.size()), name.data());
    return reply.bytes();
}

// Information elements: the SSID element, then a supported-rates element.
inline std::string elementsWithSsid(const std::string& ssid)
{
    return std::string{char(0), char(ssid.size())} + ssid
        + std::string{char(1), char(2), char(0x82), char(0x84)};
}

inline std::vector<std::uint8_t> scanReply(
    const Mac& bssid, std::optional<std::uint32_t> status, const std::string& elements)
{
    Nl80211Reply reply(NL80211_CMD_NEW_SCAN_RESULTS);
    nlattr* bss = nla_nest_start(reply.get(), NL80211_ATTR_BSS);
    nla_put(reply.get(), NL80211_BSS_BSSID, int(bssid.size()), bssid.data());
    nla_put_u32(reply.get(), NL80211_BSS_FREQUENCY, 5220);
    nla_put(reply.get(), NL80211_BSS_INFORMATION_ELEMENTS, int(elements.size()), elements.data());
    if (status) {
        nla_put_u32(reply.get(), NL80211_BSS_STATUS, *status);
    }
    nla_nest_end(reply.get(), bss);
    return reply.bytes();
}

struct Rate {
    std::optional<std::uint16_t> bitrate16;
    std::optional<std::uint32_t> bitrate32;
};

struct StationInfo {
    std::optional<std::int8_t> signal;
    std::optional<std::int8_t> signalAverage;
    std::optional<Rate> rx;
    std::optional<Rate> tx;
};

inline void putRate(nl_msg* message, int type, const Rate& rate)
{
    nlattr* nested = nla_nest_start(message, type);
    if (rate.bitrate16) {
        nla_put_u16(message, NL80211_RATE_INFO_BITRATE, *rate.bitrate16);
    }
    if (rate.bitrate32) {
        nla_put_u32(message, NL80211_RATE_INFO_BITRATE32, *rate.bitrate32);
    }
    nla_put_u8(message, NL80211_RATE_INFO_MCS, 7);
    nla_nest_end(message, nested);
}

inline Nl80211Reply stationMessage(const Mac& address, const StationInfo& info)
{
    Nl80211Reply reply(NL80211_CMD_NEW_STATION);
    nla_put(reply.get(), NL80211_ATTR_MAC, int(address.size()), address.data());
    nlattr* nested = nla_nest_start(reply.get(), NL80211_ATTR_STA_INFO);
    nla_put_u32(reply.get(), NL80211_STA_INFO_INACTIVE_TIME, 20);
    if (info.signal) {
        nla_put_u8(reply.get(), NL80211_STA_INFO_SIGNAL, std::uint8_t(*info.signal));
    }
    if (info.signalAverage) {
        nla_put_u8(reply.get(), NL80211_STA_INFO_SIGNAL_AVG, std::uint8_t(*info.signalAverage));
    }
    if (info.rx) {
        putRate(reply.get(), NL80211_STA_INFO_RX_BITRATE, *info.rx);
    }
    if (info.tx) {
        putRate(reply.get(), NL80211_STA_INFO_TX_BITRATE, *info.tx);
    }
    nla_nest_end(reply.get(), nested);
    return reply;
}

inline std::vector<std::uint8_t> stationReply(const Mac& address, const StationInfo& info)
{
    return stationMessage(address, info).bytes();
}
