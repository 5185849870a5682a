/*
 * Supplies the German wording of the monitor screen as a table of constants handed to the shared
 * base class, which leaves this class no logic of its own.
 */
#include "l10n/app_strings_de.h"

// Long texts are adjacent literals that the compiler joins without a gap, so each piece but the
// last needs its own closing space. A rate of 72 reads "Empfang: 72 Mbit/s", the spaces coming
// from the prefix and the unit. Placeholders must survive a rewording: %1 is the program in
// programTimedOut and reportTooLarge, but the system's reason in kernelReadingFailed. With 70, 55
// and 90, graphDescription reads "Aktuell 70 %, Minimum 55 %, Maximum 90 %". WlanSvc and
// services.msc are system names and stay untranslated.
AppStringsDe::AppStringsDe()
    : ConstantAppStrings({
        .statusHeader = u"Verbindung",
        .networkLabel = u"Wi-Fi-Netzwerk",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Signal",
        .qualityExcellent = u"Ausgezeichnet",
        .qualityGood = u"Gut",
        .qualityFair = u"Mittel",
        .qualityPoor = u"Schwach",
        .rxPrefix = u"Empfang: ",
        .txPrefix = u"Übertragung: ",
        .rateUnit = u" Mbit/s",
        .levelUnit = u" dBm",
        .notConnected = u"Nicht mit einem Wi-Fi-Netzwerk verbunden",
        .noAdapter = u"Kein WLAN-Adapter gefunden",
        .locationOff
        = u"Windows lässt Korvane die WLAN-Details nur mit Standortzugriff lesen. Aktivieren Sie die "
          u"Ortungsdienste und den Standortzugriff für Desktop-Apps.",
        .openLocationSettings = u"Standorteinstellungen öffnen",
        .wlanServiceStopped
        = u"Der Windows-Dienst „WLAN-AutoKonfig“ (WlanSvc) läuft nicht, daher lässt sich das "
          u"WLAN nicht lesen. Starten Sie ihn unter „Dienste“ (services.msc): Öffnen Sie "
          u"„WLAN-AutoKonfig“, wählen Sie den Starttyp „Automatisch“ und klicken Sie auf "
          u"„Starten“.",
        .wifiTurnedOff
        = u"WLAN ist ausgeschaltet. Schalten Sie es in den Netzwerkeinstellungen des Systems oder mit "
          u"der WLAN-Taste oder dem WLAN-Schalter des Computers ein.",
        .waiting = u"Warten auf den ersten Messwert…",
        .programTimedOut = u"%1 hat nicht rechtzeitig geantwortet und wurde beendet.",
        .reportTooLarge = u"Der Bericht von %1 war größer als 1 MB und wurde ignoriert.",
        .readingCancelled = u"Das Auslesen des WLAN-Status wurde abgebrochen.",
        .readingFailed = u"Das Auslesen des WLAN-Status ist aus unbekanntem Grund fehlgeschlagen.",
        .driverNoAnswer
        = u"Der WLAN-Status konnte nicht gelesen werden: Der WLAN-Treiber hat nicht rechtzeitig geantwortet.",
        .kernelReadingFailed = u"Der WLAN-Status konnte nicht vom Kernel gelesen werden (%1).",
        .graphHeader = u"Signal — letzte 2 Minuten",
        .graphDescription = u"Aktuell %1 %, Minimum %2 %, Maximum %3 %",
        .signalLevelSpoken = u"minus %1 dBm, %2",
        .infoText
        = u"Die Signalstärke wird einmal pro Sekunde über netsh ausgelesen — ohne Administratorrechte, ohne "
          u"Netzwerkverkehr, es wird nichts gesendet. Beobachten Sie das Diagramm beim Umhergehen, um den "
          u"besten Platz für den Router oder das Notebook zu finden.",
    })
{
}
