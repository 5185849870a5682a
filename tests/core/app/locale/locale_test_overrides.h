#pragma once

#include "app/app_providers/app_providers.h"
#include "app/locale/quorvel_locale_controller.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Sources that name no language, so that the store alone decides, whatever
// the environment of the test run holds.
inline QuorvelLocaleSources silentLocaleSources()
{
    const auto nothing = [] { return std::optional<QString>(); };
    return {nothing, nothing, nothing};
}

// A root scope's overrides for the language controller: the given store and
// the given start-up sources in place of the real ones.
inline std::vector<Override> localeTestOverrides(
    std::shared_ptr<SettingsService> settings, QuorvelLocaleSources sources = silentLocaleSources())
{
    std::vector<Override> overrides;
    overrides.push_back(settingsServiceProvider.overrideWithValue(std::move(settings)));
    overrides.push_back(quorvelLocaleProvider.overrideWith(
        [sources = std::move(sources)](Ref&) { return std::make_unique<QuorvelLocaleController>(sources); }));
    return overrides;
}
