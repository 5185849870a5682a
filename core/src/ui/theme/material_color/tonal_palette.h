#pragma once

#include "ui/theme/material_color/color_utils.h"

namespace material_color {

// One hue and chroma at every tone: the source of a family of roles
// (primary, secondary, tertiary, neutral, neutral variant, error).
class TonalPalette {
public:
    TonalPalette(double hue, double chroma)
        : hue_(hue)
        , chroma_(chroma)
    {
    }

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    Argb tone(double tone) const;

private:
    double hue_;
    double chroma_;
};

} // namespace material_color
