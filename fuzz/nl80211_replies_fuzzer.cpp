// Feeds arbitrary bytes, read as a stream of netlink messages as the kernel
// sends them, to the nl80211 readers: each message to each reader, and the
// whole stream as the reply to every dump of one poll. Any read past the
// input is the address sanitizer's finding; the status must keep its rules.
//
// Seeds (fuzz/seeds/nl80211_replies): the three replies of a connected poll,
// an interface alone, and an interface with a BSS it is not associated with,
// laid out byte by byte after linux/nl80211.h.

#include "platform/nl80211/nl80211_messages.h"
#include "platform/nl80211/nl80211_poll.h"

#include <netlink/msg.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The messages that lie whole within the stream, as libnl's receive path
// hands them on.
void eachMessage(std::vector<std::uint8_t>& stream, const std::function<void(nlmsghdr*)>& visit)
{
    int remaining = int(stream.size());
    for (auto* message = reinterpret_cast<nlmsghdr*>(stream.data()); nlmsg_ok(message, remaining);
         message = nlmsg_next(message, &remaining)) {
        visit(message);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A buffer of exactly the input's length, aligned as netlink needs.
    std::vector<std::uint8_t> stream(data, data + size);
    eachMessage(stream, [](nlmsghdr* message) {
        interfaceFromMessage(message);
        associatedBssFromMessage(message);
        if (auto station = stationFromMessage(message);
            station && station->signalDbm && (*station->signalDbm < -128 || *station->signalDbm > 127)) {
            std::abort();
        }
    });

    const WifiStatus status
        = readNl80211Status([&stream](std::uint8_t, std::optional<std::uint32_t>,
                                const std::function<void(nlmsghdr*)>& visit) { eachMessage(stream, visit); },
            [](const QByteArray&) { return false; });
    const bool holdsAnSsid = status.ssid.has_value() && !status.ssid->isEmpty();
    const bool signalIsAPercent = !status.signal || (*status.signal >= 0 && *status.signal <= 100);
    // With no switch blocked, no interface's radio is ever off.
    const bool noAdapterStandsAlone = !status.errorCode || status == WifiStatus::noAdapter();
    if (status.connected != holdsAnSsid || !signalIsAPercent || !noAdapterStandsAlone) {
        std::abort();
    }
    return 0;
}
