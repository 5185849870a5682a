/*
 * Supplies the Japanese wording of the monitor as literals passed by field name to the
 * ConstantAppStrings base. Punctuation is mostly full-width, for example the colon in the rate
 * prefixes and the parentheses around the kernel detail. Names of Windows controls stand in square
 * brackets to set them off from the sentence.
 */
#include "l10n/app_strings_ja.h"

// Pieces of a long text are joined exactly as written, and Japanese has no spaces between words,
// so a break may fall inside a word: infoText ends one piece with "されませ" and starts the next with
// "ん". Adding a space there would show on screen. rxPrefix has no trailing space because the
// full-width colon brings its own gap, giving "受信：300 Mbps".
AppStringsJa::AppStringsJa()
    : ConstantAppStrings({
        .statusHeader = u"接続",
        .networkLabel = u"Wi-Fi ネットワーク",
        .bssidLabel = u"BSSID",
        .signalLabel = u"電波強度",
        .qualityExcellent = u"非常に良い",
        .qualityGood = u"良い",
        .qualityFair = u"普通",
        .qualityPoor = u"弱い",
        .rxPrefix = u"受信：",
        .txPrefix = u"送信：",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Wi-Fi ネットワークに接続していません",
        .noAdapter = u"ワイヤレスアダプターが見つかりません",
        .locationOff = u"Windows では、位置情報へのアクセスがオンのときだけ Korvane が Wi-Fi "
                       u"の詳細を読み取れます。位置情報サービスと、デスクトップ "
                       u"アプリの位置情報へのアクセスをオンにしてください。",
        .openLocationSettings = u"位置情報の設定を開く",
        .wlanServiceStopped = u"Windows の WLAN AutoConfig サービス (WlanSvc) が実行されていないため、Wi-Fi "
                              u"を読み取れません。[サービス] (services.msc) "
                              u"で [WLAN AutoConfig] を開き、スタートアップの種類を [自動] にして [開始] "
                              u"をクリックしてください。",
        .wifiTurnedOff
        = u"Wi-Fi がオフになっています。システムのネットワーク設定か、コンピューターのワイヤレス "
          u"キーまたはスイッチでオンにしてください。",
        .waiting = u"最初のサンプルを待っています…",
        .programTimedOut = u"%1 が時間内に応答しなかったため、停止しました。",
        .reportTooLarge = u"%1 の出力が 1 MB を超えたため、無視しました。",
        .readingCancelled = u"Wi-Fi の状態の読み取りがキャンセルされました。",
        .readingFailed = u"不明な理由で Wi-Fi の状態を読み取れませんでした。",
        .driverNoAnswer
        = u"Wi-Fi の状態を読み取れませんでした。Wi-Fi ドライバーが時間内に応答しませんでした。",
        .kernelReadingFailed = u"カーネルから Wi-Fi の状態を読み取れませんでした（%1）。",
        .graphHeader = u"電波強度 — 直近 2 分間",
        .graphDescription = u"現在 %1%、最低 %2%、最高 %3%",
        .signalLevelSpoken = u"マイナス%1 dBm、%2",
        .infoText = u"電波強度は netsh を使って 1 "
                    u"秒ごとに読み取ります。管理者権限は不要で、ネットワーク通信も発生せず、何も送信されませ"
                    u"ん。移動しながらグラフを確認して、ルーターやノート PC に最適な場所を見つけましょう。",
    })
{
}
