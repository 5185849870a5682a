#include "l10n/app_strings_en.h"

AppStringsEn::AppStringsEn()
    : ConstantAppStrings({
        .statusHeader = u"Connection",
        .networkLabel = u"Wi-Fi network",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Signal",
        .qualityExcellent = u"Excellent",
        .qualityGood = u"Good",
        .qualityFair = u"Fair",
        .qualityPoor = u"Poor",
        .rxPrefix = u"Receive: ",
        .txPrefix = u"Transmit: ",
        .rateUnit = u" Mbps",
        .notConnected = u"Not connected to a Wi-Fi network",
        .noAdapter = u"No wireless adapter was found",
        .locationOff
        = u"Windows lets Korvane read the Wi-Fi details only with location access. Turn on Location "
          u"services and location access for desktop apps.",
        .openLocationSettings = u"Open location settings",
        .wlanServiceStopped
        = u"The Windows WLAN AutoConfig service (WlanSvc) is not running, so the Wi-Fi cannot be read. "
          u"Start it in Services (services.msc): open WLAN AutoConfig, set Startup type to Automatic "
          u"and select Start.",
        .wifiTurnedOff
        = u"Wi-Fi is turned off. Turn it on in the system’s network settings or with the computer’s "
          u"wireless key or switch.",
        .waiting = u"Waiting for the first sample…",
        .graphHeader = u"Signal — last 2 minutes",
        .graphDescription = u"Signal over the last 2 minutes: now %1 %, lowest %2 %, highest %3 %",
        .signalLevelSpoken = u"minus %1 dBm, %2",
        .infoText = u"Signal strength is read through netsh once a second — no admin rights, no network "
                    u"traffic, nothing is sent. Watch the graph while you move around to find the best spot "
                    u"for the router or your laptop.",
    })
{
}
