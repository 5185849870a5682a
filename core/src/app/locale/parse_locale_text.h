#pragma once

#include "app/locale/quorvel_locale.h"

#include <QString>

#include <optional>

// Reads a language out of any of the sources (environment, settings,
// installer, system locale): one of the sixteen codes or "english" /
// "russian", in any letter case, with any region, script or code-page tail
// after the first "-" or "_". Anything else is nothing.
std::optional<QuorvelLocale> parseLocaleText(const std::optional<QString>& text);
