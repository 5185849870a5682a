/*
 * Solves each requested tone anew from the palette's one hue and chroma.
 */
#include "ui/theme/material_color/tonal_palette.h"

#include "ui/theme/material_color/hct_solver.h"

namespace material_color {

Argb TonalPalette::tone(double tone) const
{
    return solveToArgb(hue_, chroma_, tone);
}

} // namespace material_color
