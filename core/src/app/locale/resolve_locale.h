#pragma once

#include "app/locale/quorvel_locale.h"

#include <QString>

#include <optional>

// The first source that names a language wins: environment, stored
// preference, installer, system locale; English when none does. The
// parameter order is not the precedence.
QuorvelLocale resolveLocale(const std::optional<QString>& environment,
    const std::optional<QString>& installer, const std::optional<QString>& stored,
    const std::optional<QString>& system);
