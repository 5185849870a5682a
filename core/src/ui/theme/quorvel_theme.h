#pragma once

#include "ui/theme/brightness.h"
#include "ui/theme/theme_data.h"

#include <QRgb>

// The maker's two themes, light and dark, both generated from the brand's
// seed colour. Built anew on each call; nothing is cached.
class QuorvelTheme {
public:
    static constexpr QRgb seedColor = 0xFF3D5AFE;
    // The corners of the buttons and fields in both themes.
    static constexpr qreal controlRadius = 10;
    // The corners of the cards (the graph, the info box).
    static constexpr qreal cardRadius = 12;

    static ThemeData light();
    static ThemeData dark();

private:
    static ThemeData build(Brightness brightness);
};
