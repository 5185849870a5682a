#include "l10n/app_strings_sv.h"

AppStringsSv::AppStringsSv()
    : ConstantAppStrings({
        .statusHeader = u"Anslutning",
        .networkLabel = u"Wi-Fi-nätverk",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Signal",
        .qualityExcellent = u"Utmärkt",
        .qualityGood = u"Bra",
        .qualityFair = u"Medel",
        .qualityPoor = u"Svag",
        .rxPrefix = u"Mottagning: ",
        .txPrefix = u"Sändning: ",
        .rateUnit = u" Mbit/s",
        .notConnected = u"Inte ansluten till ett Wi-Fi-nätverk",
        .noAdapter = u"Ingen trådlös adapter hittades",
        .locationOff
        = u"Windows låter Korvane läsa Wi-Fi-uppgifterna bara med platsåtkomst. Aktivera platstjänster och "
          u"platsåtkomst för skrivbordsappar.",
        .openLocationSettings = u"Öppna platsinställningar",
        .wlanServiceStopped
        = u"Windows-tjänsten Automatisk WLAN-konfiguration (WlanSvc) körs inte, så Wi-Fi kan inte "
          u"läsas. Starta den i Tjänster (services.msc): öppna Automatisk WLAN-konfiguration, ange "
          u"starttypen Automatisk och klicka på Starta.",
        .wifiTurnedOff
        = u"Wi-Fi är avstängt. Slå på det i systemets nätverksinställningar eller med datorns knapp "
          u"eller brytare för trådlöst.",
        .waiting = u"Väntar på första mätvärdet…",
        .graphHeader = u"Signal — senaste 2 minuterna",
        .graphDescription = u"Signal de senaste 2 minuterna: nu %1 %, lägst %2 %, högst %3 %",
        .signalLevelSpoken = u"minus %1 dBm, %2",
        .infoText = u"Signalstyrkan läses av via netsh en gång i sekunden — inga administratörsrättigheter, "
                    u"ingen nätverkstrafik, inget skickas. Följ grafen medan du rör dig runt för att hitta "
                    u"den bästa platsen för routern eller datorn.",
    })
{
}
