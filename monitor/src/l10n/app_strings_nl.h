#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Dutch.
class AppStringsNl final : public ConstantAppStrings {
public:
    AppStringsNl();
};
