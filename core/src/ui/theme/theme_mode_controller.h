#pragma once

#include "state/provider_container.h"
#include "ui/theme/theme_mode.h"

#include <QFuture>

// The theme mode in force, restored from the settings store at start and
// stored again at each change.
class ThemeModeController : public Controller<ThemeMode> {
public:
    // Reads the stored mode; the container calls it when the provider is
    // first read.
    ThemeMode build() override;

    // Moves on in the cycle system, light, dark; completes as set does.
    QFuture<void> toggle();

    // The new mode is in force before the write starts and stays in force if
    // the write fails; the returned completion is the write's. Setting the
    // current mode again changes nothing on screen but is still written.
    QFuture<void> set(ThemeMode mode);
};

extern const ControllerProvider<ThemeModeController> themeModeProvider;
