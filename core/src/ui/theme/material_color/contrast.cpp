/*
 * Measures contrast between tones and solves for the tone that gives a wanted ratio. Tones are
 * turned into luminance Y, the ratio (lighter + 5) / (darker + 5) is applied or inverted there,
 * and the result is turned back into L*.
 */
#include "ui/theme/material_color/contrast.h"

#include "ui/theme/material_color/color_utils.h"

#include <algorithm>
#include <cmath>

namespace material_color::contrast {

namespace {

double ratioOfYs(double y1, double y2)
{
    const double lighterY = y1 > y2 ? y1 : y2;
    const double darkerY = lighterY == y2 ? y1 : y2;
    return (lighterY + 5.0) / (darkerY + 5.0);
}

} // namespace

double ratioOfTones(double toneA, double toneB)
{
    // Clamping bounds the result: tones 0 and 100 give 5 / 5 = 1 at least and 105 / 5 = 21 at
    // most.
    toneA = std::clamp(toneA, 0.0, 100.0);
    toneB = std::clamp(toneB, 0.0, 100.0);
    return ratioOfYs(yFromLstar(toneA), yFromLstar(toneB));
}

double lighter(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0) {
        return -1.0;
    }
    const double darkY = yFromLstar(tone);
    // The ratio formula solved for the lighter Y. Tone 0 at ratio 4.5 gives Y 17.5, L* about 48.9,
    // and 49.3 with the margin.
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > 0.04) {
        return -1;
    }
    // The 0.4 leaves room for the gamut mapping, which may move the tone a
    // little, to still reach the ratio.
    const double returnValue = lstarFromY(lightY) + 0.4;
    if (returnValue < 0 || returnValue > 100) {
        return -1;
    }
    return returnValue;
}

double darker(double tone, double ratio)
{
    if (tone < 0.0 || tone > 100.0) {
        return -1.0;
    }
    const double lightY = yFromLstar(tone);
    // A negative Y means that even black is not dark enough; it yields a negative L*, which the
    // range test below turns into -1.
    const double darkY = ((lightY + 5.0) / ratio) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > 0.04) {
        return -1;
    }
    const double returnValue = lstarFromY(darkY) - 0.4;
    if (returnValue < 0 || returnValue > 100) {
        return -1;
    }
    return returnValue;
}

double lighterUnsafe(double tone, double ratio)
{
    const double lighterSafe = lighter(tone, ratio);
    // The fallback of 100 may miss the ratio, so callers that need it must measure again.
    return lighterSafe < 0.0 ? 100.0 : lighterSafe;
}

double darkerUnsafe(double tone, double ratio)
{
    const double darkerSafe = darker(tone, ratio);
    return darkerSafe < 0.0 ? 0.0 : darkerSafe;
}

} // namespace material_color::contrast
