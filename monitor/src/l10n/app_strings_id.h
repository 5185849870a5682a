#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Indonesian.
class AppStringsId final : public ConstantAppStrings {
public:
    AppStringsId();
};
