/*
 * Supplies the Polish wording of the monitor as named literals for the ConstantAppStrings base,
 * without logic of its own. Rates use the Polish unit form "Mb/s", and the grades are masculine to
 * agree with "Sygnał". The names of the Windows service, its window and its settings are given in
 * Polish, with WlanSvc and services.msc left as they are.
 */
#include "l10n/app_strings_pl.h"

// Polish nouns change with case, which a filled-in program name cannot do. The messages therefore
// put the word for program before %1 and inflect that instead: "Program %1" as the subject,
// "Raport programu %1" for possession. With "netsh" the second begins "Raport programu netsh
// przekraczał 1 MB". The masculine verb forms agree with "Program" and "Raport", not with the
// name, so rewording either noun means checking its verbs too.
AppStringsPl::AppStringsPl()
    : ConstantAppStrings({
        .statusHeader = u"Połączenie",
        .networkLabel = u"Sieć Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Sygnał",
        .qualityExcellent = u"Doskonały",
        .qualityGood = u"Dobry",
        .qualityFair = u"Średni",
        .qualityPoor = u"Słaby",
        .rxPrefix = u"Odbiór: ",
        .txPrefix = u"Nadawanie: ",
        .rateUnit = u" Mb/s",
        .levelUnit = u" dBm",
        .notConnected = u"Brak połączenia z siecią Wi-Fi",
        .noAdapter = u"Nie znaleziono karty bezprzewodowej",
        .locationOff
        = u"Windows pozwala aplikacji Korvane odczytać dane Wi-Fi tylko wtedy, gdy ma dostęp do lokalizacji. "
          u"Włącz usługi lokalizacji i dostęp do lokalizacji dla aplikacji klasycznych.",
        .openLocationSettings = u"Otwórz ustawienia lokalizacji",
        .wlanServiceStopped
        = u"Usługa systemu Windows Autokonfiguracja sieci WLAN (WlanSvc) nie jest uruchomiona, więc "
          u"nie można odczytać Wi-Fi. Uruchom ją w oknie Usługi (services.msc): otwórz "
          u"Autokonfiguracja sieci WLAN, ustaw typ uruchomienia na Automatyczny i kliknij Uruchom.",
        .wifiTurnedOff = u"Wi-Fi jest wyłączone. Włącz je w ustawieniach sieci systemu albo klawiszem lub "
                         u"przełącznikiem sieci bezprzewodowej komputera.",
        .waiting = u"Czekam na pierwszy pomiar…",
        .programTimedOut = u"Program %1 nie odpowiedział na czas i został zatrzymany.",
        .reportTooLarge = u"Raport programu %1 przekraczał 1 MB i został pominięty.",
        .readingCancelled = u"Odczyt stanu Wi-Fi został anulowany.",
        .readingFailed = u"Nie udało się odczytać stanu Wi-Fi z nieznanego powodu.",
        .driverNoAnswer = u"Nie udało się odczytać stanu Wi-Fi: sterownik Wi-Fi nie odpowiedział na czas.",
        .kernelReadingFailed = u"Nie udało się odczytać stanu Wi-Fi z jądra systemu (%1).",
        .graphHeader = u"Sygnał — ostatnie 2 minuty",
        .graphDescription = u"Teraz %1%, minimum %2%, maksimum %3%",
        .signalLevelSpoken = u"minus %1 dBm, %2",
        .infoText
        = u"Siła sygnału jest odczytywana przez netsh raz na sekundę — bez uprawnień administratora, bez "
          u"ruchu sieciowego, nic nie jest wysyłane. Obserwuj wykres, przemieszczając się po mieszkaniu, aby "
          u"znaleźć najlepsze miejsce dla routera lub laptopa.",
    })
{
}
