/*
 * Maps a theme mode to its stored name and to its successor. ThemeModeController::build compares
 * stored text with these names, so a renamed one would make existing light or dark settings fall
 * back to system.
 */
#include "ui/theme/theme_mode.h"

QString themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::system:
        break;
    }
    return QStringLiteral("system");
}

ThemeMode nextThemeMode(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::system:
        return ThemeMode::light;
    case ThemeMode::light:
        return ThemeMode::dark;
    case ThemeMode::dark:
        break;
    }
    return ThemeMode::system;
}
