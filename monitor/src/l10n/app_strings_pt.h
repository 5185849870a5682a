#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Portuguese.
class AppStringsPt final : public ConstantAppStrings {
public:
    AppStringsPt();
};
