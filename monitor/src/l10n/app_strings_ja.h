#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Japanese.
class AppStringsJa final : public ConstantAppStrings {
public:
    AppStringsJa();
};
