/*
 * Supplies the Dutch wording of the monitor: its constructor passes fixed literals to the
 * ConstantAppStrings base and has an empty body. The service keeps its name "WLAN AutoConfig",
 * while the startup type and the button are given in Dutch as "Automatisch" and "Starten". The
 * help text addresses the user informally, with "je", which new messages should match.
 */
#include "l10n/app_strings_nl.h"

// Fields are set by name, yet C++ still requires them in declaration order, so lines cannot be
// rearranged freely. Leaving one out need not stop the build; the field would just get its default
// value instead of a text. In graphDescription the markers stand for the current, lowest and
// highest value, so 72, 55 and 80 read "Nu 72%, laagste 55%, hoogste 80%". signalLevelSpoken
// spells the sign as "min" and needs a number without one.
AppStringsNl::AppStringsNl()
    : ConstantAppStrings({
        .statusHeader = u"Verbinding",
        .networkLabel = u"Wi-Fi-netwerk",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Signaal",
        .qualityExcellent = u"Uitstekend",
        .qualityGood = u"Goed",
        .qualityFair = u"Redelijk",
        .qualityPoor = u"Zwak",
        .rxPrefix = u"Ontvangst: ",
        .txPrefix = u"Verzending: ",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Niet verbonden met een Wi-Fi-netwerk",
        .noAdapter = u"Geen draadloze adapter gevonden",
        .locationOff
        = u"Windows laat Korvane de Wi-Fi-gegevens alleen lezen als locatietoegang aan staat. Schakel "
          u"locatievoorzieningen en locatietoegang voor bureaublad-apps in.",
        .openLocationSettings = u"Locatie-instellingen openen",
        .wlanServiceStopped
        = u"De Windows-service WLAN AutoConfig (WlanSvc) wordt niet uitgevoerd, dus de Wi-Fi kan niet "
          u"worden gelezen. Start de service in Services (services.msc): open WLAN AutoConfig, stel "
          u"het opstarttype in op Automatisch en klik op Starten.",
        .wifiTurnedOff
        = u"Wi-Fi is uitgeschakeld. Schakel het in via de netwerkinstellingen van het systeem of met "
          u"de draadloostoets of -schakelaar van de computer.",
        .waiting = u"Wachten op het eerste meetpunt…",
        .programTimedOut = u"%1 reageerde niet op tijd en is beëindigd.",
        .reportTooLarge = u"Het rapport van %1 was groter dan 1 MB en is genegeerd.",
        .readingCancelled = u"Het uitlezen van de Wi-Fi-status is geannuleerd.",
        .readingFailed = u"Het uitlezen van de Wi-Fi-status is om onbekende reden mislukt.",
        .driverNoAnswer
        = u"De Wi-Fi-status kon niet worden uitgelezen: het Wi-Fi-stuurprogramma reageerde niet op tijd.",
        .kernelReadingFailed = u"De Wi-Fi-status kon niet uit de kernel worden gelezen (%1).",
        .graphHeader = u"Signaal — laatste 2 minuten",
        .graphDescription = u"Nu %1%, laagste %2%, hoogste %3%",
        .signalLevelSpoken = u"min %1 dBm, %2",
        .infoText = u"De signaalsterkte wordt één keer per seconde via netsh uitgelezen — zonder "
                    u"beheerdersrechten, zonder netwerkverkeer, er wordt niets verzonden. Houd de grafiek in "
                    u"de gaten terwijl je rondloopt om de beste plek voor de router of je laptop te vinden.",
    })
{
}
