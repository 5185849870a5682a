#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Turkish.
class AppStringsTr final : public ConstantAppStrings {
public:
    AppStringsTr();
};
