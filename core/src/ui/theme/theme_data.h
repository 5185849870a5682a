#pragma once

#include "ui/theme/color_scheme.h"
#include "ui/theme/text_theme.h"

#include <QColor>
#include <QtGlobal>

// A theme as data: the colour scheme, the type scale and the settings of the
// components, which the views apply when they are built. Lengths are logical
// pixels; an elevation is the Material Design 3 elevation level.

struct AppBarTheme {
    QColor backgroundColor;
    // Elevation while content scrolls underneath; 0 otherwise.
    qreal scrolledUnderElevation;
};

struct CardTheme {
    QColor color;
    qreal elevation;
    qreal cornerRadius;
    // Drawn inside the card's rounded rectangle.
    QColor outlineColor;
    qreal outlineWidth;
};

struct DividerTheme {
    // The room a divider takes across its line, the line included.
    qreal space;
    qreal thickness;
    QColor color;
};

// Text input fields: always an outlined border.
struct InputDecorationTheme {
    bool isDense;
    qreal outlineBorderRadius;
};

// Filled, outlined and text buttons: a rounded rectangle.
struct ButtonTheme {
    qreal cornerRadius;
};

struct ThemeData {
    ColorScheme colorScheme;
    TextTheme textTheme;
    // Behind every page.
    QColor pageBackgroundColor;
    AppBarTheme appBarTheme;
    CardTheme cardTheme;
    DividerTheme dividerTheme;
    InputDecorationTheme inputDecorationTheme;
    ButtonTheme filledButtonTheme;
    ButtonTheme outlinedButtonTheme;
    ButtonTheme textButtonTheme;
};
