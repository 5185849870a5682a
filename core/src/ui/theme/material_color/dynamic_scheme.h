#pragma once

#include "ui/theme/material_color/color_utils.h"
#include "ui/theme/material_color/tonal_palette.h"

namespace material_color {

// The palettes and the brightness from which the colour roles are resolved.
struct DynamicScheme {
    bool isDark;
    TonalPalette primaryPalette;
    TonalPalette secondaryPalette;
    TonalPalette tertiaryPalette;
    TonalPalette neutralPalette;
    TonalPalette neutralVariantPalette;
    TonalPalette errorPalette;

    // The tonal-spot variant: a calm primary at the source's hue, a muted
    // secondary, a tertiary turned 60 degrees, nearly grey neutrals.
    static DynamicScheme tonalSpot(Argb sourceColor, bool isDark);
};

} // namespace material_color
