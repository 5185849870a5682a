#pragma once

#include "app/app_providers/app_spec.h"
#include "services/settings/settings_service.h"
#include "state/provider_container.h"

#include <memory>

// Start-up products. Neither has a value of its own: QuorvelBootstrap.run
// overrides both in the root scope, and reading one elsewhere throws
// std::logic_error naming the provider.
extern const Provider<AppSpec> appSpecProvider;
extern const Provider<std::shared_ptr<SettingsService>> settingsServiceProvider;
