#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// One parsed interface report. Absent fields are distinct from an empty text
// or a zero: an SSID line with nothing after its colon gives an empty ssid.
struct WifiStatus {
    bool connected = false;
    std::optional<QString> ssid;
    std::optional<QString> bssid;
    std::optional<qint64> signal;
    // The received signal level in dBm, where the system gives it (newer
    // Windows reports, the Linux kernel); older Windows reports have none.
    std::optional<int> rssiDbm;
    std::optional<double> rxMbps;
    std::optional<double> txMbps;
    // A failure of the report as a whole: noAdapterError, locationOffError,
    // serviceOffError or radioOffError.
    std::optional<QString> errorCode;

    // Not connected, every other field absent: the monitor's first status.
    static WifiStatus blank() { return {}; }
    // Not connected, errorCode "no-adapter", every other field absent.
    static WifiStatus noAdapter();
    // Not connected, errorCode "location-off", every other field absent: the
    // system withholds the Wi-Fi details until location access is on.
    static WifiStatus locationOff();
    // Not connected, errorCode "service-off", every other field absent: the
    // system's WLAN service is not running, so nothing can be read.
    static WifiStatus serviceOff();
    // Not connected, errorCode "radio-off", every other field absent: the
    // Wi-Fi radio is turned off (blocked by a switch, a key or the desktop).
    static WifiStatus radioOff();

    friend bool operator==(const WifiStatus&, const WifiStatus&) = default;
};

inline constexpr auto noAdapterError = "no-adapter";
inline constexpr auto locationOffError = "location-off";
inline constexpr auto serviceOffError = "service-off";
inline constexpr auto radioOffError = "radio-off";
