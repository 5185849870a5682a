#pragma once

#include "logic/models/korvane_controller.h"
#include "logic/models/wifi_status_source.h"
#include "logic/models/wlan_source.h"
#include "state/provider_container.h"

#include <memory>

// The report source: one WindowsWlanSource per container unless overridden,
// e.g. by a fixed report text on a system without the network shell.
extern const Provider<std::shared_ptr<WlanSource>> wlanSourceProvider;

// A source that reads the status itself, which the monitor asks in place of
// the report source; none (null) means the report source. By default, once
// per container: on Linux the kernel's nl80211 interface unless the user
// asked for the report program (see wifi_source_choice.h), elsewhere none.
extern const Provider<std::shared_ptr<WifiStatusSource>> wifiStatusSourceProvider;

// The monitor: its state for observers, the controller for start and stop.
extern const ControllerProvider<KorvaneController> korvaneProvider;
