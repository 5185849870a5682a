#pragma once

#include "l10n/constant_app_strings.h"

// The monitor screen in French.
class AppStringsFr final : public ConstantAppStrings {
public:
    AppStringsFr();
};
