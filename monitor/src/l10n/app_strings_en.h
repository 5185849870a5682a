#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in English.
class AppStringsEn final : public ConstantAppStrings {
public:
    AppStringsEn();
};
