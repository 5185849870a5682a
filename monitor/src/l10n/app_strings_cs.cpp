/*
 * Supplies the Czech wording of the monitor screen as a table of constants handed to the shared
 * base class, which leaves this class no logic of its own.
 */
#include "l10n/app_strings_cs.h"

// The initialisers must keep the order in which the fields are declared. Prefixes end with a space
// and units begin with one, so a rate of 72 reads "Příjem: 72 Mb/s". In graphDescription %1 is the
// latest value, %2 the lowest and %3 the highest. signalLevelSpoken already contains the word for
// minus, so its number is positive: 58 gives "mínus 58 dBm, Vynikající". The texts quote 1 MB, 2
// minutes and once per second, which must stay true of the monitor.
AppStringsCs::AppStringsCs()
    : ConstantAppStrings({
        .statusHeader = u"Připojení",
        .networkLabel = u"Síť Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Signál",
        .qualityExcellent = u"Vynikající",
        .qualityGood = u"Dobrý",
        .qualityFair = u"Průměrný",
        .qualityPoor = u"Slabý",
        .rxPrefix = u"Příjem: ",
        .txPrefix = u"Odesílání: ",
        .rateUnit = u" Mb/s",
        .levelUnit = u" dBm",
        .notConnected = u"Nejste připojeni k síti Wi-Fi",
        .noAdapter = u"Bezdrátový adaptér nebyl nalezen",
        .locationOff = u"Windows umožňuje aplikaci Korvane číst údaje o Wi-Fi jen tehdy, když má přístup k "
                       u"poloze. Zapněte "
                       u"služby určování polohy a přístup k poloze pro desktopové aplikace.",
        .openLocationSettings = u"Otevřít nastavení polohy",
        .wlanServiceStopped
        = u"Služba systému Windows Automatická konfigurace sítě WLAN (WlanSvc) není spuštěná, takže "
          u"Wi-Fi nelze číst. Spusťte ji v okně Služby (services.msc): otevřete Automatická "
          u"konfigurace sítě WLAN, nastavte typ spouštění na Automaticky a klikněte na Spustit.",
        .wifiTurnedOff = u"Wi-Fi je vypnuté. Zapněte ho v nastavení sítě systému nebo klávesou či přepínačem "
                         u"bezdrátové sítě na počítači.",
        .waiting = u"Čekáme na první vzorek…",
        .programTimedOut = u"Program %1 neodpověděl včas a byl ukončen.",
        .reportTooLarge = u"Výpis programu %1 byl větší než 1 MB a byl ignorován.",
        .readingCancelled = u"Čtení stavu Wi-Fi bylo zrušeno.",
        .readingFailed = u"Stav Wi-Fi se z neznámého důvodu nepodařilo přečíst.",
        .driverNoAnswer = u"Stav Wi-Fi se nepodařilo přečíst: ovladač Wi-Fi neodpověděl včas.",
        .kernelReadingFailed = u"Stav Wi-Fi se nepodařilo přečíst z jádra systému (%1).",
        .graphHeader = u"Signál — poslední 2 minuty",
        .graphDescription = u"Nyní %1 %, minimum %2 %, maximum %3 %",
        .signalLevelSpoken = u"mínus %1 dBm, %2",
        .infoText = u"Síla signálu se čte přes netsh jednou za sekundu — bez práv správce, bez síťového "
                    u"provozu, nic se neodesílá. Sledujte graf, když se pohybujete, a najděte nejlepší místo "
                    u"pro router nebo notebook.",
    })
{
}
