#pragma once

#include "ui/theme/material_color/color_utils.h"

namespace material_color {

// A colour by hue and chroma (CAM16) and tone (L*): the colour system's
// coordinates, in which equal tone means equal lightness whatever the hue.
// The way back, from coordinates to a colour, is solveToArgb.
struct Hct {
    double hue;
    double chroma;
    double tone;

    static Hct fromArgb(Argb argb);
};

} // namespace material_color
