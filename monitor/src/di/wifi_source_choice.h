#pragma once

#include <QString>

// Where the monitor reads the Wi-Fi state, chosen once at start-up. Windows
// always runs the report program (netsh). On Linux the kernel's nl80211
// interface is read unless the environment variable KORVANE_WIFI_SOURCE is
// "netsh", which runs a report program named netsh from PATH instead.
enum class WifiSourceChoice { reportProgram, nl80211 };

inline constexpr auto wifiSourceVariable = "KORVANE_WIFI_SOURCE";

// The choice for the variable's value (empty when it is not set).
WifiSourceChoice wifiSourceChoice(const QString& requested);

// The choice for this process's environment.
WifiSourceChoice wifiSourceChoiceFromEnvironment();
