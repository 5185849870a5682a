#pragma once

#include "ui/theme/material_color/color_utils.h"

namespace material_color {

// The hue and chroma of a colour in the CAM16 appearance model under the
// standard viewing conditions; HCT takes its hue and chroma from here.
struct Cam16 {
    double hue;
    double chroma;

    static Cam16 fromArgb(Argb argb);
};

} // namespace material_color
