// A reading of the Wi-Fi state from nl80211 replies built in memory: which
// interface, BSS and station entry count, how signal and rates map, and that
// malformed replies are dropped without reading past their end.

#include "platform/nl80211/nl80211_poll.h"

#include "../../logic/models/monitor_printing.h"
#include "nl80211_reply.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

using namespace Qt::StringLiterals;

// Each case names only the fields it sets; the others keep their defaults on
// purpose (newer compilers no longer warn about that).
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The expected statuses spell this address as "9c:53:22:aa:bb:cc"; the other one marks entries
// that must not be mistaken for it.
const Mac homeBssid{0x9c, 0x53, 0x22, 0xaa, 0xbb, 0xcc};
const Mac otherBssid{0x02, 0x11, 0x22, 0x33, 0x44, 0x55};
// Passed to scanReply as the status of the BSS in use. Passing nullopt leaves the attribute out,
// as for a network that is merely in range.
constexpr std::uint32_t associated = NL80211_BSS_STATUS_ASSOCIATED;

using Replies = std::vector<std::vector<std::uint8_t>>;

// The kernel's side, as this test sets it: the replies to each dump, keyed by
// command and interface (0 for none).
struct Kernel {
    // Each inner vector is one whole netlink message, header included.
    Replies interfaces;
    // An interface without an entry here answers its scan dump with no messages; the same goes for
    // the stations.
    std::map<std::uint32_t, Replies> scans;
    std::map<std::uint32_t, Replies> stations;
    // The interfaces whose radio is turned off, by name.
    std::set<QByteArray> radiosOff;
};

// Takes its own copy, because looking up a missing key inserts one and the visitor gets pointers
// to writable bytes. The cases themselves stay unchanged.
WifiStatus readFrom(Kernel kernel)
{
    return readNl80211Status(
        [&kernel](std::uint8_t command, std::optional<std::uint32_t> interfaceIndex,
            const std::function<void(nlmsghdr*)>& visit) {
            // Any command other than the interface and scan dumps is answered from the stations.
            Replies& replies = command == NL80211_CMD_GET_INTERFACE ? kernel.interfaces
                : command == NL80211_CMD_GET_SCAN                   ? kernel.scans[interfaceIndex.value_or(0)]
                                                  : kernel.stations[interfaceIndex.value_or(0)];
            for (auto& reply : replies) {
                // Each buffer is exactly as long as its message, so the reading code has nothing
                // to lean on beyond the end.
                visit(reinterpret_cast<nlmsghdr*>(reply.data()));
            }
        },
        [&kernel](const QByteArray& interfaceName) { return kernel.radiosOff.contains(interfaceName); });
}

// One station interface, index 3, associated with homeBssid of "HomeNet".
Kernel associatedWith(Replies stations, const std::string& elements = elementsWithSsid("HomeNet"))
{
    // The neighbour comes first and has no status, so a reading that simply took the first scan
    // entry would report the wrong network. An empty station list still gives a connected status,
    // just without signal and rates.
    return Kernel{
        .interfaces = {interfaceReply(3)},
        .scans = {{3,
            {scanReply(otherBssid, std::nullopt, elementsWithSsid("Neighbour")),
                scanReply(homeBssid, associated, elements)}}},
        .stations = {{3, std::move(stations)}},
    };
}

// The level in dBm goes with the percent made from it.
WifiStatus home(std::optional<qint64> signal, std::optional<int> rssiDbm, std::optional<double> rx = {},
    std::optional<double> tx = {})
{
    // The caller gives percent and dBm separately, so the expected percent is written out in each
    // case and not calculated by the test. Rates left out are expected to be absent.
    return WifiStatus{.connected = true,
        .ssid = u"HomeNet"_s,
        .bssid = u"9c:53:22:aa:bb:cc"_s,
        .signal = signal,
        .rssiDbm = rssiDbm,
        .rxMbps = rx,
        .txMbps = tx};
}

std::vector<std::uint8_t> withZeroLengthSignal()
{
    // This message already has a complete station info with a rate of 540, that is 54 Mbit/s.
    Nl80211Reply reply = stationMessage(homeBssid, {.rx = Rate{.bitrate16 = 540}});
    // A second station info follows the first. libnl's attribute parsing keeps the last attribute
    // of a type, so this one counts, and the rate in the first must not show up in the status.
    nlattr* nested = nla_nest_start(reply.get(), NL80211_ATTR_STA_INFO);
    // Writes the attribute's header with no payload, where a reader expects one byte.
    nla_put(reply.get(), NL80211_STA_INFO_SIGNAL, 0, nullptr);
    nla_nest_end(reply.get(), nested);
    return reply.bytes();
}

struct Case {
    // Free text shown when the case fails. It is not part of a test name, so it may hold spaces
    // and punctuation.
    const char* name;
    Kernel kernel;
    // Compared as a whole, so a field the case leaves out is expected to have its default.
    WifiStatus expected;
};

// The expected numbers follow two rules. The signal in percent is twice the distance from -100
// dBm, kept within 0 to 100: -75 gives 50, -55 gives 90, -20 gives 100. Rates come in units of 100
// kbit/s: 8667 gives 866.7 Mbit/s and 96080 gives 9608.0, which does not fit the 16-bit attribute,
// so that one sits at its maximum of 65535.
std::vector<Case> cases()
{
    // The length of an uncut message, for the case that takes 3 bytes off its end. The station
    // info then claims more bytes than are left and is dropped, while the address before it is
    // still whole.
    const std::uint32_t stationSize = std::uint32_t(stationReply(homeBssid, {.signalAverage = -60}).size());
    // Interface names are "wlan" and the index, so radiosOff has to use the same form. With
    // interfaces 7, 5, 9 and 2, the lowest index has no scan entry, so 5 is the first associated
    // one, and its -55 dBm gives 90. The SSID element that is too long claims 40 bytes where 2
    // follow; only the SSID is lost, as address and signal do not depend on it.
    return {
        {"connected with both rates; the 32-bit rate wins over the saturated 16-bit one",
            associatedWith({stationReply(homeBssid,
                {.signal = -60,
                    .rx = Rate{.bitrate16 = 65535, .bitrate32 = 96080},
                    .tx = Rate{.bitrate16 = 7020, .bitrate32 = 7020}})}),
            home(80, -60, 9608.0, 702.0)},
        {"16-bit rates only",
            associatedWith({stationReply(homeBssid, {.signal = -70, .rx = Rate{.bitrate16 = 8667}})}),
            home(60, -70, 866.7)},
        {"no rate attributes: rates absent",
            associatedWith({stationReply(homeBssid, {.signal = -70, .rx = Rate{}, .tx = Rate{}})}),
            home(60, -70)},
        {"the average signal wins over the last one",
            associatedWith({stationReply(homeBssid, {.signal = -40, .signalAverage = -75})}), home(50, -75)},
        {"signal clamped at 100 % above -50 dBm", associatedWith({stationReply(homeBssid, {.signal = -20})}),
            home(100, -20)},
        {"signal clamped at 0 % below -100 dBm", associatedWith({stationReply(homeBssid, {.signal = -110})}),
            home(0, -110)},
        {"only another peer's station entry: no signal, no rates",
            associatedWith({stationReply(otherBssid, {.signal = -40, .rx = Rate{.bitrate16 = 540}})}),
            home({}, {})},
        {"an SSID in UTF-8", associatedWith({}, elementsWithSsid("Caf\xc3\xa9 \xe6\x9d\xb1\xe4\xba\xac")),
            WifiStatus{.connected = true, .ssid = u"Café 東京"_s, .bssid = u"9c:53:22:aa:bb:cc"_s}},
        {"an SSID with bytes that are not UTF-8", associatedWith({}, elementsWithSsid("Net\xff\xfe")),
            WifiStatus{.connected = true, .ssid = u"Net\uFFFD\uFFFD"_s, .bssid = u"9c:53:22:aa:bb:cc"_s}},
        {"a hidden (empty) SSID is not connected", associatedWith({}, elementsWithSsid("")),
            WifiStatus{.connected = false, .ssid = u""_s, .bssid = u"9c:53:22:aa:bb:cc"_s}},
        {"no associated BSS: not connected",
            Kernel{.interfaces = {interfaceReply(3)},
                .scans = {{3,
                    {scanReply(homeBssid, std::nullopt, elementsWithSsid("HomeNet")),
                        scanReply(
                            otherBssid, NL80211_BSS_STATUS_AUTHENTICATED, elementsWithSsid("Other"))}}}},
            WifiStatus::blank()},
        {"no wireless interface: no adapter", Kernel{}, WifiStatus::noAdapter()},
        {"the only interface's radio turned off: radio off",
            Kernel{.interfaces = {interfaceReply(3)}, .radiosOff = {"wlan3"}}, WifiStatus::radioOff()},
        {"every interface's radio turned off: radio off",
            Kernel{.interfaces = {interfaceReply(3), interfaceReply(4, NL80211_IFTYPE_AP)},
                .radiosOff = {"wlan3", "wlan4"}},
            WifiStatus::radioOff()},
        {"one radio off, another on: not connected",
            Kernel{.interfaces = {interfaceReply(3), interfaceReply(4)}, .radiosOff = {"wlan4"}},
            WifiStatus::blank()},
        {"another interface's radio off, this one associated: connected",
            [] {
                // Built in a lambda called on the spot, since the helper's result has to be
                // changed before it goes into the table.
                Kernel kernel = associatedWith({stationReply(homeBssid, {.signal = -60})});
                // Index 6 has neither scan nor station entries, so it could not supply a
                // connection even with its radio on.
                kernel.interfaces.push_back(interfaceReply(6));
                // Only the added interface is off. The radio-off status must not win while wlan3
                // is associated.
                kernel.radiosOff = {"wlan6"};
                return kernel;
            }(),
            home(80, -60)},
        {"an access point's interface is not a client: not connected",
            Kernel{.interfaces = {interfaceReply(4, NL80211_IFTYPE_AP)},
                .scans = {{4, {scanReply(homeBssid, associated, elementsWithSsid("HomeNet"))}}}},
            WifiStatus::blank()},
        {"several interfaces: the first associated one by index, whatever the dump's order",
            Kernel{.interfaces = {interfaceReply(7), interfaceReply(5), interfaceReply(9), interfaceReply(2)},
                .scans = {{7, {scanReply(otherBssid, associated, elementsWithSsid("Seventh"))}},
                    {5, {scanReply(homeBssid, associated, elementsWithSsid("Fifth"))}},
                    {9, {scanReply(otherBssid, associated, elementsWithSsid("Ninth"))}}},
                .stations = {{7, {stationReply(otherBssid, {.signal = -90})}},
                    {5, {stationReply(homeBssid, {.signal = -55})}}}},
            WifiStatus{.connected = true,
                .ssid = u"Fifth"_s,
                .bssid = u"9c:53:22:aa:bb:cc"_s,
                .signal = 90,
                .rssiDbm = -55}},
        {"an SSID element longer than the elements: no SSID",
            associatedWith(
                {stationReply(homeBssid, {.signal = -60})}, std::string{char(0), char(40), 'H', 'o'}),
            WifiStatus{.connected = false, .bssid = u"9c:53:22:aa:bb:cc"_s, .signal = 80, .rssiDbm = -60}},
        {"a BSSID of three bytes rejects the scan entry",
            Kernel{.interfaces = {interfaceReply(3)},
                .scans = {{3, {scanReply(Mac{0x9c, 0x53, 0x22}, associated, elementsWithSsid("HomeNet"))}}}},
            WifiStatus::blank()},
        {"a signal attribute without its byte rejects the station entry",
            associatedWith({withZeroLengthSignal()}), home({}, {})},
        {"a station entry cut inside its station info keeps the address alone",
            associatedWith({stationMessage(homeBssid, {.signalAverage = -60}).bytes(stationSize - 3)}),
            home({}, {})},
        {"an interface name without its closing NUL rejects the interface",
            Kernel{.interfaces = {interfaceReplyWithUnendedName(3)}}, WifiStatus::noAdapter()},
        {"a reply shorter than its generic header is dropped",
            Kernel{.interfaces = {Nl80211Reply(NL80211_CMD_NEW_INTERFACE).bytes(sizeof(nlmsghdr))}},
            WifiStatus::noAdapter()},
    };
}

} // namespace

TEST(Nl80211Poll, MapsTheKernelsRepliesToTheStatus)
{
    // One test walks the whole table. EXPECT_EQ does not stop it, so a single run shows every case
    // that fails.
    for (const Case& item : cases()) {
        // Lasts until the end of this pass, so a failure is reported with the name of its own
        // case.
        SCOPED_TRACE(item.name);
        EXPECT_EQ(readFrom(item.kernel), item.expected);
    }
}
