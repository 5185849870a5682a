#pragma once

#include <QString>

// Which theme is in force: the one matching the operating system's setting,
// or always light, or always dark. The order is the order of cycling.
enum class ThemeMode { system, light, dark };

// The stored form: "system", "light" or "dark".
QString themeModeName(ThemeMode mode);

// The mode after this one in the cycle system, light, dark, system.
ThemeMode nextThemeMode(ThemeMode mode);
