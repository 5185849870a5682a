#pragma once

#include "ui/theme/material_color/color_utils.h"
#include "ui/theme/material_color/dynamic_scheme.h"

namespace material_color {

struct DynamicColor;

// Which of a pair keeps its tone nearer to the background: always the first
// (nearer), or the lighter one in light schemes and the darker one in dark
// schemes (lighter).
enum class TonePolarity { nearer, lighter };

// Two roles whose tones must stay at least delta apart, away from their
// common background.
struct ToneDeltaPair {
    const DynamicColor* roleA;
    const DynamicColor* roleB;
    double delta;
    TonePolarity polarity;
    // Whether both move out of the awkward band of tones 50 to 59 together.
    bool stayTogether;
};

// The role that a colour is read against, in the light and in the dark
// scheme.
struct BackgroundRole {
    const DynamicColor* inLight = nullptr;
    const DynamicColor* inDark = nullptr;
};

// A colour role: a palette, its tone in the light and the dark scheme, and
// the contrast it must keep to its background(s). Only standard contrast is
// built, so each role holds the ratio of that level rather than a curve of
// ratios over contrast levels.
struct DynamicColor {
    TonalPalette DynamicScheme::*palette;
    double lightTone;
    double darkTone;
    BackgroundRole background = {};
    BackgroundRole secondBackground = {};
    double contrastRatio = 1.0;
    const ToneDeltaPair* toneDeltaPair = nullptr;

    Argb argb(const DynamicScheme& scheme) const;
    // The tone after meeting the contrast and the pair's distance.
    double tone(const DynamicScheme& scheme) const;

    // The tone that reaches ratio against a background of bgTone, preferring
    // light text on darker backgrounds.
    static double foregroundTone(double bgTone, double ratio);
};

} // namespace material_color
