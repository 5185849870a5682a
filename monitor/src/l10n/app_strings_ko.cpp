/*
 * Supplies the Korean wording of the monitor, passed as a set of named literals to the
 * ConstantAppStrings base. Spacing around units differs between texts: levelUnit begins with a
 * space, while the spoken level writes "%1dBm" and the size limit "1MB" without one.
 */
#include "l10n/app_strings_ko.h"

// Messages about a program put the noun "프로그램" after %1 because a Korean subject particle depends
// on the final sound of the word before it. The fixed noun lets "이" stay correct for whatever name
// is filled in, as in "netsh 프로그램이". signalLevelSpoken already contains the word for minus, so -61
// dBm needs 61 in %1.
AppStringsKo::AppStringsKo()
    : ConstantAppStrings({
        .statusHeader = u"연결",
        .networkLabel = u"Wi-Fi 네트워크",
        .bssidLabel = u"BSSID",
        .signalLabel = u"신호",
        .qualityExcellent = u"최상",
        .qualityGood = u"좋음",
        .qualityFair = u"보통",
        .qualityPoor = u"약함",
        .rxPrefix = u"수신: ",
        .txPrefix = u"송신: ",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"Wi-Fi 네트워크에 연결되지 않음",
        .noAdapter = u"무선 어댑터를 찾을 수 없습니다",
        .locationOff = u"Windows에서는 위치 액세스가 켜져 있을 때만 Korvane이 Wi-Fi 세부 정보를 읽을 수 "
                       u"있습니다. 위치 서비스와 데스크톱 앱의 위치 액세스를 켜세요.",
        .openLocationSettings = u"위치 설정 열기",
        .wlanServiceStopped = u"Windows의 WLAN AutoConfig 서비스(WlanSvc)가 실행되고 있지 않아 Wi-Fi를 읽을 "
                              u"수 없습니다. 서비스(services.msc)에서 "
                              u"WLAN AutoConfig를 열고 시작 유형을 자동으로 설정한 다음 시작을 클릭하세요.",
        .wifiTurnedOff
        = u"Wi-Fi가 꺼져 있습니다. 시스템의 네트워크 설정이나 컴퓨터의 무선 키 또는 스위치로 켜세요.",
        .waiting = u"첫 번째 샘플을 기다리는 중…",
        .programTimedOut = u"%1 프로그램이 제때 응답하지 않아 중지했습니다.",
        .reportTooLarge = u"%1 프로그램의 출력이 1MB를 넘어 무시했습니다.",
        .readingCancelled = u"Wi-Fi 상태 읽기가 취소되었습니다.",
        .readingFailed = u"알 수 없는 이유로 Wi-Fi 상태를 읽지 못했습니다.",
        .driverNoAnswer = u"Wi-Fi 상태를 읽을 수 없습니다. Wi-Fi 드라이버가 제때 응답하지 않았습니다.",
        .kernelReadingFailed = u"커널에서 Wi-Fi 상태를 읽을 수 없습니다(%1).",
        .graphHeader = u"신호 — 최근 2분",
        .graphDescription = u"현재 %1%, 최저 %2%, 최고 %3%",
        .signalLevelSpoken = u"마이너스 %1dBm, %2",
        .infoText = u"신호 강도는 netsh로 1초에 한 번 읽습니다. 관리자 권한이 필요 없고 네트워크 "
                    u"트래픽도 발생하지 않으며 아무것도 전송되지 않습니다. 이동하면서 그래프를 보며 라우터나 "
                    u"노트북에 가장 좋은 위치를 찾아보세요.",
    })
{
}
