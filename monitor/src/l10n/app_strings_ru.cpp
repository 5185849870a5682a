/*
 * Supplies the Russian wording of the monitor as literals set by field name and passed to the
 * ConstantAppStrings base. Units are written in Cyrillic, including the level unit, which appears
 * both in levelUnit and inside the spoken level; a change to one should be made in the other.
 * Names of Windows controls are set in Russian quotation marks.
 */
#include "l10n/app_strings_ru.h"

// The word for program stands before %1 so that it, not the filled-in name, takes the case ending
// and decides the gender: "Программа netsh не ответила вовремя и была остановлена" has feminine
// verbs because of "Программа". graphDescription has a space before each percent sign, so 72, 55
// and 80 read "Сейчас 72 %, минимум 55 %, максимум 80 %". Only the numbered markers are
// placeholders there; the lone % signs are ordinary text.
AppStringsRu::AppStringsRu()
    : ConstantAppStrings({
        .statusHeader = u"Подключение",
        .networkLabel = u"Сеть Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Сигнал",
        .qualityExcellent = u"Отличный",
        .qualityGood = u"Хороший",
        .qualityFair = u"Средний",
        .qualityPoor = u"Слабый",
        .rxPrefix = u"Приём: ",
        .txPrefix = u"Передача: ",
        .rateUnit = u" Мбит/с",
        .levelUnit = u" дБм",
        .notConnected = u"Нет подключения к сети Wi-Fi",
        .noAdapter = u"Беспроводной адаптер не найден",
        .locationOff
        = u"Windows разрешает Korvane читать сведения о Wi-Fi, только если включён доступ к местоположению. "
          u"Включите службы определения местоположения и доступ к местоположению для классических "
          u"приложений.",
        .openLocationSettings = u"Открыть параметры расположения",
        .wlanServiceStopped
        = u"Служба автонастройки WLAN (WlanSvc) в Windows не запущена, поэтому сведения о Wi-Fi недоступны. "
          u"Запустите её в оснастке «Службы» (services.msc): откройте «Служба автонастройки WLAN», выберите "
          u"тип запуска «Автоматически» и нажмите «Запустить».",
        .wifiTurnedOff
        = u"Wi-Fi выключен. Включите его в сетевых параметрах системы или клавишей либо переключателем "
          u"беспроводной связи на компьютере.",
        .waiting = u"Ждём первый замер…",
        .programTimedOut = u"Программа %1 не ответила вовремя и была остановлена.",
        .reportTooLarge = u"Отчёт программы %1 превысил 1 МБ и был отброшен.",
        .readingCancelled = u"Чтение состояния Wi-Fi отменено.",
        .readingFailed = u"Не удалось прочитать состояние Wi-Fi по неизвестной причине.",
        .driverNoAnswer = u"Не удалось прочитать состояние Wi-Fi: драйвер Wi-Fi не ответил вовремя.",
        .kernelReadingFailed = u"Не удалось получить состояние Wi-Fi от ядра системы (%1).",
        .graphHeader = u"Сигнал — последние 2 минуты",
        .graphDescription = u"Сейчас %1 %, минимум %2 %, максимум %3 %",
        .signalLevelSpoken = u"минус %1 дБм, %2",
        .infoText = u"Уровень сигнала читается через netsh раз в секунду — без прав администратора, без "
                    u"сетевого трафика, ничего не отправляется. Следите за графиком, перемещаясь по "
                    u"квартире, чтобы найти лучшее место для роутера или ноутбука.",
    })
{
}
