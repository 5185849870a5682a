/*
 * Supplies the Swedish wording of the monitor through a constructor that does nothing but pass
 * literals to the ConstantAppStrings base. Rates are in "Mbit/s", and a space separates numbers
 * from the percent sign. The Windows service and its settings carry Swedish names, next to the
 * untranslated WlanSvc and services.msc.
 */
#include "l10n/app_strings_sv.h"

// Where a message is cut into several literals has no effect on screen, since the compiler joins
// them; only the space at the end of a piece matters, as after "Aktivera" and "och" in
// locationOff. The 1 MB limit, the 2 minutes and the once-a-second reading are plain words and do
// not follow a setting. signalLevelSpoken says "minus" itself, so a level of -61 dBm takes 61 as
// %1 and reads "minus 61 dBm".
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
        .levelUnit = u" dBm",
        .notConnected = u"Inte ansluten till ett Wi-Fi-nätverk",
        .noAdapter = u"Ingen trådlös adapter hittades",
        .locationOff = u"Windows låter Korvane läsa Wi-Fi-uppgifterna bara när platsåtkomst är på. Aktivera "
                       u"platstjänster och "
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
        .programTimedOut = u"%1 svarade inte i tid och stoppades.",
        .reportTooLarge = u"Rapporten från %1 var större än 1 MB och ignorerades.",
        .readingCancelled = u"Läsningen av Wi-Fi-statusen avbröts.",
        .readingFailed = u"Det gick inte att läsa Wi-Fi-statusen av okänd anledning.",
        .driverNoAnswer = u"Det gick inte att läsa Wi-Fi-statusen: Wi-Fi-drivrutinen svarade inte i tid.",
        .kernelReadingFailed = u"Det gick inte att läsa Wi-Fi-statusen från kärnan (%1).",
        .graphHeader = u"Signal — senaste 2 minuterna",
        .graphDescription = u"Nu %1 %, lägst %2 %, högst %3 %",
        .signalLevelSpoken = u"minus %1 dBm, %2",
        .infoText = u"Signalstyrkan läses av via netsh en gång i sekunden — inga administratörsrättigheter, "
                    u"ingen nätverkstrafik, inget skickas. Följ grafen medan du rör dig runt för att hitta "
                    u"den bästa platsen för routern eller datorn.",
    })
{
}
