#pragma once

#include "ui/theme/theme_data.h"

#include <QPalette>

// The toolkit's palette filled from the colour roles, for the controls the
// frame does not style itself (menus, dialogs, tooltips, text selection).
QPalette quorvelPalette(const ColorScheme& colors);

// The theme a fraction t (0 to 1) of the way from one theme to another,
// colour by colour; what the screen shows while the theme changes. Lengths
// and the type scale are those of the target.
ThemeData blendThemes(const ThemeData& from, const ThemeData& to, double t);
