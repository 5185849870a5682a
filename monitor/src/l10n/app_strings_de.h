#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in German.
class AppStringsDe final : public ConstantAppStrings {
public:
    AppStringsDe();
};
