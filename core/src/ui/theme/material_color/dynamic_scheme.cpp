#include "ui/theme/material_color/dynamic_scheme.h"

#include "ui/theme/material_color/hct.h"

namespace material_color {

DynamicScheme DynamicScheme::tonalSpot(Argb sourceColor, bool isDark)
{
    // Only the hue of the source is kept; its chroma and tone have no effect. The tertiary hue
    // needs wrapping, as 330 + 60 becomes 30, while the error palette ignores the source
    // altogether.
    const double hue = Hct::fromArgb(sourceColor).hue;
    return DynamicScheme{
        .isDark = isDark,
        .primaryPalette = TonalPalette(hue, 36.0),
        .secondaryPalette = TonalPalette(hue, 16.0),
        .tertiaryPalette = TonalPalette(sanitizeDegrees(hue + 60.0), 24.0),
        .neutralPalette = TonalPalette(hue, 6.0),
        .neutralVariantPalette = TonalPalette(hue, 8.0),
        .errorPalette = TonalPalette(25.0, 84.0),
    };
}

} // namespace material_color
