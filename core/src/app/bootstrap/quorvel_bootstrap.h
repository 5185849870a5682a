#pragma once

#include "app/app_providers/app_spec.h"
#include "app/bootstrap/quorvel_engine_binding.h"
#include "app/quorvel_app/quorvel_app.h"
#include "services/settings/settings_service.h"
#include "state/provider_container.h"

#include <QFuture>
#include <QString>

#include <filesystem>
#include <memory>
#include <vector>

// Start-up of a Quorvel application: window options, settings store, the
// root scope with the start-up products, and the root view handed over.
class QuorvelBootstrap {
public:
    // Completes once the root view is with the engine. Window preparation
    // never fails start-up: whatever goes wrong there is skipped silently.
    static QFuture<void> run(AppSpec spec, QuorvelHomeBuilder home, std::vector<Override> extraOverrides,
        QuorvelEngineBinding engine);

    // The folder of settings.json for the application id; reads the
    // environment and creates nothing. The variables' values are taken as
    // the system spells file names, not decoded as text.
    static std::filesystem::path settingsDirectory(const QString& id);

    // appSpecProvider, settingsServiceProvider, then the extras, in that order.
    static std::vector<Override> overrides(
        const AppSpec& spec, std::shared_ptr<SettingsService> settings, std::vector<Override> extraOverrides);

    // The settings store on folder; when the folder cannot be used, a store
    // that keeps choices for this run only, with the reason on stderr.
    static std::shared_ptr<SettingsService> openSettings(const std::filesystem::path& folder);

    // The window options as the window-management plugin takes them.
    static QByteArray windowOptionsJson(const AppSpec& spec);

    static constexpr auto windowChannel = "window_manager";
};
