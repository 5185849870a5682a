#pragma once

#include "ui/theme/material_color/color_utils.h"

namespace material_color {

// The sRGB colour of the given hue (degrees), chroma and tone (L*). When the
// chroma is out of reach at that hue and tone, the colour of the same hue and
// tone with the most chroma sRGB holds.
Argb solveToArgb(double hueDegrees, double chroma, double lstar);

} // namespace material_color
