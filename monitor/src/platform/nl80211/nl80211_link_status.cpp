/*
 * Reduces what one poll found on the wireless interfaces to a single status. One associated
 * interface is chosen; its BSS supplies SSID and BSSID, and its station entry, when there is one,
 * supplies signal and rates. Without an associated interface the result depends on the radios
 * alone.
 */
#include "platform/nl80211/nl80211_link_status.h"

#include <algorithm>

namespace {

QString bssidText(const MacAddress& mac)
{
    return QByteArray(reinterpret_cast<const char*>(mac.data()), qsizetype(mac.size())).toHex(':');
}

// Rates come in units of 100 kbit/s.
double megabits(std::uint32_t rate)
{
    return rate / 10.0;
}

} // namespace

qint64 signalPercent(int dbm)
{
    // Widened to 64 bits first, so that an extreme int cannot overflow; -67 gives 2 * 33 = 66, and
    // -120 gives -40, clamped to 0.
    return std::clamp<qint64>(2 * (qint64(dbm) + 100), 0, 100);
}

WifiStatus linkStatus(const std::vector<Nl80211Link>& links)
{
    if (links.empty()) {
        return WifiStatus::noAdapter();
    }
    const Nl80211Link* associated = nullptr;
    for (const Nl80211Link& link : links) {
        // The lowest index wins whatever the order of the links: of associated interfaces 5 and 3,
        // 3 replaces 5.
        if (link.bss && (associated == nullptr || link.interfaceIndex < associated->interfaceIndex)) {
            associated = &link;
        }
    }
    if (associated == nullptr) {
        const bool allOff = std::all_of(
            links.begin(), links.end(), [](const Nl80211Link& link) { return link.radioBlocked; });
        return allOff ? WifiStatus::radioOff() : WifiStatus::blank();
    }
    WifiStatus status;
    if (const auto& ssid = associated->bss->ssid) {
        // Bytes that are not UTF-8 show as replacement characters.
        status.ssid = QString::fromUtf8(*ssid);
    }
    // With a missing or empty SSID this stays false, though BSSID, signal and rates are still
    // filled in below.
    status.connected = status.ssid && !status.ssid->isEmpty();
    status.bssid = bssidText(associated->bss->bssid);
    if (const auto& station = associated->station) {
        if (station->signalDbm) {
            status.signal = signalPercent(*station->signalDbm);
            status.rssiDbm = *station->signalDbm;
        }
        if (station->rxRate) {
            status.rxMbps = megabits(*station->rxRate);
        }
        if (station->txRate) {
            status.txMbps = megabits(*station->txRate);
        }
    }
    return status;
}
