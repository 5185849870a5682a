#pragma once

#include "ui/theme/material_color/color_utils.h"

namespace material_color {

// A colour by hue and chroma (CAM16) and tone (L*): the colour system's
// coordinates, in which equal tone means equal lightness whatever the hue.
class Hct {
public:
    static Hct from(double hue, double chroma, double tone);
    static Hct fromArgb(Argb argb);

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    double tone() const { return tone_; }
    Argb toArgb() const { return argb_; }

private:
    explicit Hct(Argb argb);

    Argb argb_;
    double hue_;
    double chroma_;
    double tone_;
};

} // namespace material_color
