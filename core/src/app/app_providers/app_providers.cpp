/*
 * Both create functions only throw, so a missing override surfaces as an exception at the read,
 * not as an empty spec or null service.
 */
#include "app/app_providers/app_providers.h"

#include <stdexcept>

const Provider<AppSpec> appSpecProvider("appSpecProvider", [](Ref&) -> AppSpec {
    throw std::logic_error("appSpecProvider must be overridden by QuorvelBootstrap.run");
});

const Provider<std::shared_ptr<SettingsService>> settingsServiceProvider(
    "settingsServiceProvider", [](Ref&) -> std::shared_ptr<SettingsService> {
        throw std::logic_error("settingsServiceProvider must be overridden by QuorvelBootstrap.run");
    });
