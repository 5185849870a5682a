/*
 * Supplies the Indonesian wording of the monitor through a constructor that only passes literals
 * to the ConstantAppStrings base. The steps for starting the WLAN service keep the English names
 * "Services", "WLAN AutoConfig", "Startup type", "Automatic" and "Start", while the sentences
 * around them are translated. The user is addressed formally, as "Anda".
 */
#include "l10n/app_strings_id.h"

// Limits and intervals are written out as words, not filled in: reportTooLarge says "1 MB",
// graphHeader says 2 minutes and infoText says once per second. If the behaviour they describe
// changes, these texts have to be edited by hand. What does get filled in is numbered, so
// programTimedOut with "netsh" for %1 starts "netsh tidak merespons". In graphDescription, "%1%"
// is a marker followed by a literal percent sign.
AppStringsId::AppStringsId()
    : ConstantAppStrings({
        .statusHeader = u"Koneksi",
        .networkLabel = u"Jaringan Wi-Fi",
        .bssidLabel = u"BSSID",
        .signalLabel = u"Sinyal",
        .qualityExcellent = u"Sangat baik",
        .qualityGood = u"Baik",
        .qualityFair = u"Cukup",
        .qualityPoor = u"Lemah",
        .rxPrefix = u"Terima: ",
        .txPrefix = u"Kirim: ",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Tidak terhubung ke jaringan Wi-Fi",
        .noAdapter = u"Adaptor nirkabel tidak ditemukan",
        .locationOff
        = u"Windows hanya mengizinkan Korvane membaca detail Wi-Fi dengan akses lokasi. Aktifkan Layanan "
          u"lokasi dan akses lokasi untuk aplikasi desktop.",
        .openLocationSettings = u"Buka pengaturan lokasi",
        .wlanServiceStopped
        = u"Layanan Windows WLAN AutoConfig (WlanSvc) tidak berjalan, sehingga Wi-Fi tidak dapat "
          u"dibaca. Mulai layanan ini di Services (services.msc): buka WLAN AutoConfig, atur Startup "
          u"type ke Automatic, lalu klik Start.",
        .wifiTurnedOff
        = u"Wi-Fi dinonaktifkan. Aktifkan di pengaturan jaringan sistem atau dengan tombol atau "
          u"sakelar nirkabel komputer.",
        .waiting = u"Menunggu sampel pertama…",
        .programTimedOut = u"%1 tidak merespons tepat waktu dan dihentikan.",
        .reportTooLarge = u"Laporan dari %1 lebih besar dari 1 MB dan diabaikan.",
        .readingCancelled = u"Pembacaan status Wi-Fi dibatalkan.",
        .readingFailed = u"Status Wi-Fi gagal dibaca karena alasan yang tidak diketahui.",
        .driverNoAnswer = u"Status Wi-Fi tidak dapat dibaca: driver Wi-Fi tidak merespons tepat waktu.",
        .kernelReadingFailed = u"Status Wi-Fi tidak dapat dibaca dari kernel (%1).",
        .graphHeader = u"Sinyal — 2 menit terakhir",
        .graphDescription = u"Sekarang %1%, terendah %2%, tertinggi %3%",
        .signalLevelSpoken = u"minus %1 dBm, %2",
        .infoText = u"Kekuatan sinyal dibaca lewat netsh sekali per detik — tanpa hak admin, tanpa lalu "
                    u"lintas jaringan, tidak ada yang dikirim. Perhatikan grafik saat Anda berpindah untuk "
                    u"menemukan tempat terbaik bagi router atau laptop.",
    })
{
}
