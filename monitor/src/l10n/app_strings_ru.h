#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Russian.
class AppStringsRu final : public ConstantAppStrings {
public:
    AppStringsRu();
};
