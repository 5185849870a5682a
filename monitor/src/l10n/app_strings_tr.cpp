/*
 * Supplies the Turkish texts as one table handed to the ConstantAppStrings constructor. Nothing
 * else happens here: the base class keeps the table, looks the texts up and fills in their
 * markers, so a change of wording stays within this table.
 */
#include "l10n/app_strings_tr.h"

// Entries follow the declaration order of Texts, as designated initializers must. Turkish writes
// the percent sign before the number, hence %%1: QString::arg does not treat %% as an escape, so
// the first sign stays and 72 gives "Şu an %72". signalLevelSpoken says the minus as the word
// "eksi", so 65 gives "eksi 65 dBm". infoText promises one reading a second, which has to agree
// with KorvaneController::pollIntervalMs.
AppStringsTr::AppStringsTr()
    : ConstantAppStrings({
        .statusHeader = u"Bağlantı",
        .networkLabel = u"Wi-Fi ağı",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Sinyal",
        .qualityExcellent = u"Mükemmel",
        .qualityGood = u"İyi",
        .qualityFair = u"Orta",
        .qualityPoor = u"Zayıf",
        .rxPrefix = u"Alınan: ",
        .txPrefix = u"Gönderilen: ",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Bir Wi-Fi ağına bağlı değil",
        .noAdapter = u"Kablosuz bağdaştırıcı bulunamadı",
        .locationOff
        = u"Windows, Korvane’nin Wi-Fi ayrıntılarını yalnızca konum erişimiyle okumasına izin verir. Konum "
          u"hizmetlerini ve masaüstü uygulamaları için konum erişimini açın.",
        .openLocationSettings = u"Konum ayarlarını aç",
        .wlanServiceStopped
        = u"Windows’un WLAN Otomatik Yapılandırma hizmeti (WlanSvc) çalışmıyor, bu yüzden Wi-Fi "
          u"okunamıyor. Hizmetler’de (services.msc) başlatın: WLAN Otomatik Yapılandırma’yı açın, "
          u"başlangıç türünü Otomatik yapın ve Başlat’a tıklayın.",
        .wifiTurnedOff
        = u"Wi-Fi kapalı. Sistemin ağ ayarlarından ya da bilgisayarın kablosuz tuşu veya anahtarıyla "
          u"açın.",
        .waiting = u"İlk örnek bekleniyor…",
        .programTimedOut = u"%1 zamanında yanıt vermedi ve durduruldu.",
        .reportTooLarge = u"%1 raporu 1 MB’tan büyük olduğu için yok sayıldı.",
        .readingCancelled = u"Wi-Fi durumunun okunması iptal edildi.",
        .readingFailed = u"Wi-Fi durumu bilinmeyen bir nedenle okunamadı.",
        .driverNoAnswer = u"Wi-Fi durumu okunamadı: Wi-Fi sürücüsü zamanında yanıt vermedi.",
        .kernelReadingFailed = u"Wi-Fi durumu çekirdekten okunamadı (%1).",
        .graphHeader = u"Sinyal — son 2 dakika",
        .graphDescription = u"Şu an %%1, en düşük %%2, en yüksek %%3",
        .signalLevelSpoken = u"eksi %1 dBm, %2",
        .infoText = u"Sinyal gücü netsh üzerinden saniyede bir okunur — yönetici izni yok, ağ trafiği yok, "
                    u"hiçbir şey gönderilmez. Router veya dizüstü bilgisayarınız için en iyi yeri bulmak "
                    u"üzere gezinirken grafiği izleyin.",
    })
{
}
