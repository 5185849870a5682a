#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Polish.
class AppStringsPl final : public ConstantAppStrings {
public:
    AppStringsPl();
};
