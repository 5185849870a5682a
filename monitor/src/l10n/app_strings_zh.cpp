/*
 * Supplies the Chinese texts as a table of constants that the base class ConstantAppStrings stores
 * and answers from; the class adds no behaviour of its own.
 */
#include "l10n/app_strings_zh.h"

// The percent sign follows the number here, so %1% with 72 gives "72%". The rate prefixes end in a
// full-width colon and no space, because the value is appended directly: "接收：" and "866" give
// "接收：866 Mbps". Quotation marks within the texts are the curly ones; a straight one would end the
// literal unless escaped.
AppStringsZh::AppStringsZh()
    : ConstantAppStrings({
        .statusHeader = u"连接",
        .networkLabel = u"Wi-Fi 网络",
        .bssidLabel = u"BSSID",
        .signalLabel = u"信号",
        .qualityExcellent = u"极佳",
        .qualityGood = u"良好",
        .qualityFair = u"一般",
        .qualityPoor = u"较弱",
        .rxPrefix = u"接收：",
        .txPrefix = u"发送：",
        .rateUnit = u" Mbps",
        .levelUnit = u" dBm",
        .notConnected = u"未连接到 Wi-Fi 网络",
        .noAdapter = u"未找到无线网卡",
        .locationOff = u"Windows 仅在开启位置访问权限时才允许 Korvane 读取 Wi-Fi "
                       u"详细信息。请打开定位服务，并允许桌面应用访问你的位置。",
        .openLocationSettings = u"打开位置设置",
        .wlanServiceStopped = u"Windows 的 WLAN AutoConfig 服务 (WlanSvc) 未运行，因此无法读取 "
                              u"Wi-Fi。请在“服务”(services.msc) 中打开 WLAN "
                              u"AutoConfig，将启动类型设为“自动”，然后点击“启动”。",
        .wifiTurnedOff = u"Wi-Fi 已关闭。请在系统的网络设置中打开，或使用电脑的无线按键或开关打开。",
        .waiting = u"正在等待第一个采样…",
        .programTimedOut = u"%1 未能及时响应，已被停止。",
        .reportTooLarge = u"%1 的输出超过 1 MB，已忽略。",
        .readingCancelled = u"读取 Wi-Fi 状态的操作已取消。",
        .readingFailed = u"由于未知原因，无法读取 Wi-Fi 状态。",
        .driverNoAnswer = u"无法读取 Wi-Fi 状态：Wi-Fi 驱动程序未能及时响应。",
        .kernelReadingFailed = u"无法从内核读取 Wi-Fi 状态（%1）。",
        .graphHeader = u"信号 — 最近 2 分钟",
        .graphDescription = u"当前 %1%，最低 %2%，最高 %3%",
        .signalLevelSpoken = u"负 %1 dBm，%2",
        .infoText = u"信号强度每秒通过 netsh 读取一次 — "
                    u"无需管理员权限，不产生网络流量，不会发送任何数据。移动位置时观察图表，为路由器或笔记本"
                    u"找到最佳摆放点。",
    })
{
}
