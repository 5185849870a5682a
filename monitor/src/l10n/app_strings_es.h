#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Spanish.
class AppStringsEs final : public ConstantAppStrings {
public:
    AppStringsEs();
};
