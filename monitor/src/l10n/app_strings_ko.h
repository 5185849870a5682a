#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Korean.
class AppStringsKo final : public ConstantAppStrings {
public:
    AppStringsKo();
};
