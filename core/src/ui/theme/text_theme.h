#pragma once

#include <QColor>
#include <QtGlobal>

// One text style of the type scale. Lengths are logical pixels; the weight is
// on the 100 to 900 scale that QFont::Weight also uses. No font family is set,
// so the platform's default font applies.
struct TextStyle {
    qreal fontSize;
    int fontWeight;
    qreal letterSpacing;
    qreal lineHeight;
    QColor color;
};

// The Material Design 3 type scale, by role. Views name their text styles by
// these roles (bodySmall, labelMedium and so on).
struct TextTheme {
    TextStyle displayLarge;
    TextStyle displayMedium;
    TextStyle displaySmall;
    TextStyle headlineLarge;
    TextStyle headlineMedium;
    TextStyle headlineSmall;
    TextStyle titleLarge;
    TextStyle titleMedium;
    TextStyle titleSmall;
    TextStyle bodyLarge;
    TextStyle bodyMedium;
    TextStyle bodySmall;
    TextStyle labelLarge;
    TextStyle labelMedium;
    TextStyle labelSmall;

    // The scale with every style in the given colour (the scheme's onSurface).
    static TextTheme material3(const QColor& color);
};
