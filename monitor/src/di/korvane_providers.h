#pragma once

#include "logic/models/korvane_controller.h"
#include "logic/models/wlan_source.h"
#include "state/provider_container.h"

#include <memory>

// The report source: one WindowsWlanSource per container unless overridden,
// e.g. by a fixed report text on a system without the network shell.
extern const Provider<std::shared_ptr<WlanSource>> wlanSourceProvider;

// The monitor: its state for observers, the controller for start and stop.
extern const ControllerProvider<KorvaneController> korvaneProvider;
