#include "l10n/app_strings_nl.h"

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
        .notConnected = u"Niet verbonden met een Wi-Fi-netwerk",
        .noAdapter = u"Geen draadloze adapter gevonden",
        .locationOff
        = u"Windows laat Korvane de Wi-Fi-gegevens alleen lezen met toegang tot de locatie. Schakel "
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
        .graphHeader = u"Signaal — laatste 2 minuten",
        .graphDescription = u"Signaal in de laatste 2 minuten: nu %1%, laagste %2%, hoogste %3%",
        .signalLevelSpoken = u"min %1 dBm, %2",
        .infoText = u"De signaalsterkte wordt één keer per seconde via netsh uitgelezen — zonder "
                    u"beheerdersrechten, zonder netwerkverkeer, er wordt niets verzonden. Houd de grafiek in "
                    u"de gaten terwijl je rondloopt om de beste plek voor de router of je laptop te vinden.",
    })
{
}
