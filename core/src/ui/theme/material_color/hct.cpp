#include "ui/theme/material_color/hct.h"

#include "ui/theme/material_color/cam16.h"
#include "ui/theme/material_color/hct_solver.h"

namespace material_color {

Hct Hct::from(double hue, double chroma, double tone)
{
    return Hct(solveToArgb(hue, chroma, tone));
}

Hct Hct::fromArgb(Argb argb)
{
    return Hct(argb);
}

// The coordinates are those of the colour actually reached, which may have
// less chroma than was asked for.
Hct::Hct(Argb argb)
    : argb_(argb)
{
    const Cam16 cam = Cam16::fromArgb(argb);
    hue_ = cam.hue;
    chroma_ = cam.chroma;
    tone_ = lstarFromArgb(argb);
}

} // namespace material_color
