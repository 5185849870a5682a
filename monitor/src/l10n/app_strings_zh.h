#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Chinese.
class AppStringsZh final : public ConstantAppStrings {
public:
    AppStringsZh();
};
