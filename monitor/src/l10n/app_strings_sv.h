#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in Swedish.
class AppStringsSv final : public ConstantAppStrings {
public:
    AppStringsSv();
};
