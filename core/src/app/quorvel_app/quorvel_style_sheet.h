#pragma once

#include "ui/theme/theme_data.h"

#include <QString>

// The frame's style sheet: the page, bar, card, divider, button, menu and
// tooltip styles of the theme, and the text styles and colour roles that
// views give their labels by name (see ui/widgets/quorvel_text.h).
QString quorvelStyleSheet(const ThemeData& theme);
