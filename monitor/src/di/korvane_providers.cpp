#include "di/korvane_providers.h"

#include "logic/models/windows_wlan_source.h"

const Provider<std::shared_ptr<WlanSource>> wlanSourceProvider("wlanSourceProvider",
    [](Ref&) -> std::shared_ptr<WlanSource> { return std::make_shared<WindowsWlanSource>(); });

const ControllerProvider<KorvaneController> korvaneProvider("korvaneProvider");
