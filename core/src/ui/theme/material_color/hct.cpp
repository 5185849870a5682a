/*
 * Runs the forward CAM16 model in one pass: linear RGB to XYZ, to cone responses, through
 * adaptation and compression, to opponent signals, and from those to hue and chroma. Tone is
 * computed separately from the same colour.
 */
#include "ui/theme/material_color/hct.h"

#include "ui/theme/material_color/viewing_conditions.h"

#include <cmath>
#include <numbers>

namespace material_color {

// Hue and chroma by the CAM16 appearance model under the standard viewing
// conditions; tone is plain L*.
Hct Hct::fromArgb(Argb argb)
{
    const ViewingConditions& vc = ViewingConditions::standard();
    const double redL = linearized(redFromArgb(argb));
    const double greenL = linearized(greenFromArgb(argb));
    const double blueL = linearized(blueFromArgb(argb));
    const double x = 0.41233895 * redL + 0.35762064 * greenL + 0.18051042 * blueL;
    const double y = 0.2126 * redL + 0.7152 * greenL + 0.0722 * blueL;
    const double z = 0.01932141 * redL + 0.11916382 * greenL + 0.95034478 * blueL;

    const double rC = 0.401288 * x + 0.650173 * y - 0.051461 * z;
    const double gC = -0.250268 * x + 1.204414 * y + 0.045854 * z;
    const double bC = -0.002079 * x + 0.048952 * y + 0.953127 * z;

    // Scales each cone response by the adaptation factor of the viewing conditions.
    const double rD = vc.rgbD[0] * rC;
    const double gD = vc.rgbD[1] * gC;
    const double bD = vc.rgbD[2] * bC;

    // The power is taken of the magnitude, since a negative base with a fractional exponent gives
    // NaN; signum restores the sign below. The compressed responses stay within -400 and 400.
    const double rAF = std::pow((vc.fl * std::abs(rD)) / 100.0, 0.42);
    const double gAF = std::pow((vc.fl * std::abs(gD)) / 100.0, 0.42);
    const double bAF = std::pow((vc.fl * std::abs(bD)) / 100.0, 0.42);
    const double rA = (signum(rD) * 400.0 * rAF) / (rAF + 27.13);
    const double gA = (signum(gD) * 400.0 * gAF) / (gAF + 27.13);
    const double bA = (signum(bD) * 400.0 * bAF) / (bAF + 27.13);

    const double a = (11.0 * rA + -12.0 * gA + bA) / 11.0;
    const double b = (rA + gA - 2.0 * bA) / 9.0;
    const double u = (20.0 * rA + 20.0 * gA + 21.0 * bA) / 20.0;
    const double p2 = (40.0 * rA + 20.0 * gA + bA) / 20.0;

    // atan2 gives -180 to 180 degrees, so negative angles gain a full turn: -90 becomes 270.
    const double atanDegrees = (std::atan2(b, a) * 180.0) / std::numbers::pi;
    const double hue = atanDegrees < 0 ? atanDegrees + 360.0
        : atanDegrees >= 360           ? atanDegrees - 360.0
                                       : atanDegrees;

    const double ac = p2 * vc.nbb;
    // The CAM16 lightness, used here only to scale the chroma; it is not the tone.
    const double j = 100.0 * std::pow(ac / vc.aw, vc.c * vc.z);

    const double huePrime = hue < 20.14 ? hue + 360 : hue;
    // A hue-dependent weight between 0.7 and 1.2.
    const double eHue = 0.25 * (std::cos((huePrime * std::numbers::pi) / 180.0 + 2.0) + 3.8);
    const double p1 = (50000.0 / 13.0) * eHue * vc.nc * vc.ncb;
    // For black all responses are zero, and the 0.305 keeps this from being 0 / 0; chroma then
    // comes out as 0.
    const double t = (p1 * std::sqrt(a * a + b * b)) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    return Hct{hue, alpha * std::sqrt(j / 100.0), lstarFromArgb(argb)};
}

} // namespace material_color
