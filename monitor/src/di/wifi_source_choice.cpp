/*
 * Turns the platform and one environment variable into the choice of Wi-Fi source.
 */
#include "di/wifi_source_choice.h"

#include <QtGlobal>

WifiSourceChoice wifiSourceChoice([[maybe_unused]] const QString& requested)
{
#ifdef Q_OS_LINUX
    // The match is exact: "Netsh" or an unset variable selects nl80211.
    return requested == QLatin1String("netsh") ? WifiSourceChoice::reportProgram : WifiSourceChoice::nl80211;
#else
    return WifiSourceChoice::reportProgram;
#endif
}

WifiSourceChoice wifiSourceChoiceFromEnvironment()
{
    return wifiSourceChoice(qEnvironmentVariable(wifiSourceVariable));
}
