/*
 * Defines how the monitor's Wi-Fi sources and its controller are made, with the platform and the
 * environment deciding about the direct status source.
 */
#include "di/korvane_providers.h"

#include "di/wifi_source_choice.h"
#include "platform/netsh/windows_wlan_source.h"

#ifdef Q_OS_LINUX
#include "platform/nl80211/nl80211_status_source.h"
#endif

const Provider<std::shared_ptr<WlanSource>> wlanSourceProvider("wlanSourceProvider",
    [](Ref&) -> std::shared_ptr<WlanSource> { return std::make_shared<WindowsWlanSource>(); });

const Provider<std::shared_ptr<WifiStatusSource>> wifiStatusSourceProvider(
    "wifiStatusSourceProvider", [](Ref&) -> std::shared_ptr<WifiStatusSource> {
#ifdef Q_OS_LINUX
        if (wifiSourceChoiceFromEnvironment() == WifiSourceChoice::nl80211) {
            return std::make_shared<Nl80211StatusSource>();
        }
#endif
        // Also reached on Linux when the environment asks for the report program; null sends the
        // monitor to the report source.
        return nullptr;
    });

const ControllerProvider<KorvaneController> korvaneProvider("korvaneProvider");
