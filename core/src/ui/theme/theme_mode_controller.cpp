#include "ui/theme/theme_mode_controller.h"

#include "app/app_providers/app_providers.h"
#include "services/settings/settings_service.h"

namespace {

const QString themeModeKey = QStringLiteral("themeMode");

} // namespace

ThemeMode ThemeModeController::build()
{
    // Only the exact stored names count; anything else, "Dark" included,
    // follows the system and is replaced at the next change.
    const auto stored = ref().read(settingsServiceProvider)->getString(themeModeKey);
    for (const ThemeMode mode : {ThemeMode::light, ThemeMode::dark}) {
        if (stored == themeModeName(mode)) {
            return mode;
        }
    }
    return ThemeMode::system;
}

QFuture<void> ThemeModeController::toggle()
{
    return set(nextThemeMode(state()));
}

QFuture<void> ThemeModeController::set(ThemeMode mode)
{
    publish(mode);
    return ref().read(settingsServiceProvider)->setString(themeModeKey, themeModeName(mode));
}

const ControllerProvider<ThemeModeController> themeModeProvider("themeModeProvider");
