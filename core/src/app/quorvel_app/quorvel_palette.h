#pragma once

#include "ui/theme/color_scheme.h"

#include <QPalette>

// The toolkit's palette filled from the colour roles, for the controls the
// frame does not style itself (menus, dialogs, tooltips, text selection).
QPalette quorvelPalette(const ColorScheme& colors);

// The colours a fraction t (0 to 1) of the way from one scheme to another,
// role by role; what the screen shows while the theme changes.
ColorScheme blendColorSchemes(const ColorScheme& from, const ColorScheme& to, double t);
