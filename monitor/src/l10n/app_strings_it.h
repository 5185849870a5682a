#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Italian.
class AppStringsIt final : public ConstantAppStrings {
public:
    AppStringsIt();
};
