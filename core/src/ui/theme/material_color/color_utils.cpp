/*
 * Converts between packed ARGB, linear RGB, luminance Y and L*, with linear values, Y and L* all
 * on a 0 to 100 scale. The functions are pure and build on each other: the ones that produce a
 * colour pass through delinearized, which applies the sRGB curve, rounds and clamps.
 */
#include "ui/theme/material_color/color_utils.h"

#include <algorithm>
#include <cmath>

namespace material_color {

namespace {

// The product of the two constants is 8, so both branches of labF meet at the threshold: the cube
// root and (8 + 16) / 116 each give about 0.2069.
constexpr double labEpsilon = 216.0 / 24389.0;
constexpr double labKappa = 24389.0 / 27.0;

double labF(double t)
{
    if (t > labEpsilon) {
        return std::pow(t, 1.0 / 3.0);
    }
    return (labKappa * t + 16) / 116;
}

double labInvf(double ft)
{
    // Cubing first lets the inverse use the same threshold as labF.
    const double ft3 = ft * ft * ft;
    if (ft3 > labEpsilon) {
        return ft3;
    }
    return (116 * ft - 16) / labKappa;
}

int delinearized(double rgbComponent)
{
    // Linear values outside 0 to 100 end at 0 or 255 here; 101 gives about 256.1 and becomes 255.
    return std::clamp(static_cast<int>(roundHalfUp(trueDelinearized(rgbComponent))), 0, 255);
}

} // namespace

int redFromArgb(Argb argb)
{
    return static_cast<int>((argb >> 16) & 255U);
}

int greenFromArgb(Argb argb)
{
    return static_cast<int>((argb >> 8) & 255U);
}

int blueFromArgb(Argb argb)
{
    return static_cast<int>(argb & 255U);
}

Argb argbFromRgb(int red, int green, int blue)
{
    // Alpha is set to opaque. The masks wrap rather than clamp, so 256 would become 0.
    return 0xFF000000U | (static_cast<Argb>(red & 255) << 16) | (static_cast<Argb>(green & 255) << 8)
        | static_cast<Argb>(blue & 255);
}

double trueDelinearized(double rgbComponent)
{
    const double normalized = rgbComponent / 100.0;
    // Negative input takes the straight branch, so pow gets no negative base.
    const double delinearized
        = normalized <= 0.0031308 ? normalized * 12.92 : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    return delinearized * 255.0;
}

Argb argbFromLinrgb(const std::array<double, 3>& linrgb)
{
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

double linearized(int rgbComponent)
{
    const double normalized = rgbComponent / 255.0;
    // The limit is 0.0031308 * 12.92, matching trueDelinearized: component 10 is on the straight
    // part, 11 on the power curve.
    if (normalized <= 0.040449936) {
        return normalized / 12.92 * 100.0;
    }
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

Argb argbFromLstar(double lstar)
{
    // L* 50 gives Y of about 18.4 and the grey component 119.
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

double lstarFromArgb(Argb argb)
{
    // Only Y of XYZ is needed, with the sRGB matrix's middle row.
    const double y = 0.2126 * linearized(redFromArgb(argb)) + 0.7152 * linearized(greenFromArgb(argb))
        + 0.0722 * linearized(blueFromArgb(argb));
    return 116.0 * labF(y / 100.0) - 16.0;
}

double yFromLstar(double lstar)
{
    return 100.0 * labInvf((lstar + 16.0) / 116.0);
}

double lstarFromY(double y)
{
    return labF(y / 100.0) * 116.0 - 16.0;
}

double roundHalfUp(double value)
{
    // For -2.5 the floor is -3 and the remainder 0.5, giving -2.
    const double floor = std::floor(value);
    return value - floor >= 0.5 ? floor + 1.0 : floor;
}

double signum(double value)
{
    if (value < 0) {
        return -1.0;
    }
    return value == 0 ? 0.0 : 1.0;
}

double sanitizeDegrees(double degrees)
{
    // fmod keeps the sign of its input, so -30 stays -30 and needs a full turn added to become
    // 330.
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

} // namespace material_color
