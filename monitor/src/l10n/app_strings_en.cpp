/*
 * Supplies the English wording of the monitor: labels, quality grades, unit suffixes, error
 * messages and the help text. The only code is a constructor that names a text for each field and
 * hands the set to the ConstantAppStrings base. Nothing is computed here and the class adds no
 * state, so changing the wording means changing a literal.
 */
#include "l10n/app_strings_en.h"

// Designated initializers must follow the order in which the fields are declared, so a new text
// goes in at its declared place. Numbered markers must stay: in graphDescription %1 is the current
// value, %2 the lowest and %3 the highest, and the % after each is a plain percent sign, so 72, 55
// and 80 read "Now 72%, lowest 55%, highest 80%". signalLevelSpoken already says "minus", so -61
// dBm needs 61 for %1.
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
        .levelUnit = u" dBm",
        .notConnected = u"Not connected to a Wi-Fi network",
        .noAdapter = u"No wireless adapter was found",
        .locationOff
        = u"Windows shares the Wi-Fi details with Korvane only when location access is on. Turn on Location "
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
        .programTimedOut = u"%1 did not respond in time and was stopped.",
        .reportTooLarge = u"The report from %1 was larger than 1 MB and was ignored.",
        .readingCancelled = u"Reading the Wi-Fi status was cancelled.",
        .readingFailed = u"Reading the Wi-Fi status failed for an unknown reason.",
        .driverNoAnswer = u"Could not read the Wi-Fi status: the Wi-Fi driver did not respond in time.",
        .kernelReadingFailed = u"Could not read the Wi-Fi status from the kernel (%1).",
        .graphHeader = u"Signal — last 2 minutes",
        .graphDescription = u"Now %1%, lowest %2%, highest %3%",
        .signalLevelSpoken = u"minus %1 dBm, %2",
        .infoText = u"Signal strength is read through netsh once a second — no admin rights, no network "
                    u"traffic, nothing is sent. Watch the graph while you move around to find the best spot "
                    u"for the router or your laptop.",
    })
{
}
