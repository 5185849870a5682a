#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Czech.
class AppStringsCs final : public ConstantAppStrings {
public:
    AppStringsCs();
};
