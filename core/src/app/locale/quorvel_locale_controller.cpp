#include "app/locale/quorvel_locale_controller.h"

#include "app/app_providers/app_providers.h"
#include "app/locale/resolve_locale.h"
#include "services/settings/settings_service.h"

#include <utility>

namespace {

const QString localeKey = QStringLiteral("locale");

} // namespace

QuorvelLocaleController::QuorvelLocaleController(QuorvelLocaleSources sources)
    : sources_(std::move(sources))
{
}

QuorvelLocale QuorvelLocaleController::build()
{
    const auto settings = ref().read(settingsServiceProvider);
    const auto stored = settings->getString(localeKey);
    // Whatever is stored, even a text no language matches, is the user's and
    // outranks the installer, so the registry is not even read.
    const auto installer = stored ? std::nullopt : sources_.installerLanguage();
    const auto resolved
        = resolveLocale(sources_.environment(), installer, stored, sources_.systemLocaleName());
    if (!stored) {
        // Fixes the language for later starts whichever source supplied it,
        // unless the file turns out to hold one that could not be read now.
        settings->setStringIfAbsent(localeKey, quorvelLocaleCode(resolved));
    }
    return resolved;
}

QFuture<void> QuorvelLocaleController::set(QuorvelLocale locale)
{
    publish(locale);
    return ref().read(settingsServiceProvider)->setString(localeKey, quorvelLocaleCode(locale));
}

const ControllerProvider<QuorvelLocaleController> quorvelLocaleProvider("quorvelLocaleProvider");
