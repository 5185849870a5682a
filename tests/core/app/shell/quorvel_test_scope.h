#pragma once

// What view tests of the frame and the product share to set up a root scope:
// the product's identity and a language fixed by the test.

#include "app/app_providers/app_spec.h"
#include "app/locale/quorvel_locale_controller.h"
#include "state/provider_container.h"

#include <memory>
#include <optional>

inline AppSpec quorvelTestSpec()
{
    return AppSpec{.id = "korvane",
        .name = "Korvane",
        .version = "0.1.0",
        .company = "Quorvel",
        .url = "https://quorvel.example",
        .windowSize = QSizeF(1100, 760),
        .minWindowSize = QSizeF(680, 480)};
}

// A language that comes from the environment source, so no setting of the
// machine running the tests leaks in.
inline Override fixedLocale(QuorvelLocale locale)
{
    return quorvelLocaleProvider.overrideWith([locale](Ref&) {
        return std::make_unique<QuorvelLocaleController>(QuorvelLocaleSources{
            .environment = [locale] { return std::optional<QString>(quorvelLocaleCode(locale)); },
            .installerLanguage = [] { return std::optional<QString>(); },
            .systemLocaleName = [] { return std::optional<QString>(); },
        });
    });
}
