#include "l10n/app_strings_ru.h"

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
        .notConnected = u"Нет подключения к сети Wi-Fi",
        .noAdapter = u"Беспроводной адаптер не найден",
        .locationOff
        = u"Windows даёт Korvane читать сведения о Wi-Fi только с доступом к местоположению. Включите "
          u"службы определения местоположения и доступ к местоположению для классических приложений.",
        .openLocationSettings = u"Открыть параметры местоположения",
        .waiting = u"Ждём первый замер…",
        .graphHeader = u"Сигнал — последние 2 минуты",
        .graphDescription = u"Сигнал за последние 2 минуты: сейчас %1 %, минимум %2 %, максимум %3 %",
        .infoText = u"Уровень сигнала читается через netsh раз в секунду — без прав администратора, без "
                    u"сетевого трафика, ничего не отправляется. Следите за графиком, перемещаясь по "
                    u"квартире, чтобы найти лучшее место для роутера или ноутбука.",
    })
{
}
