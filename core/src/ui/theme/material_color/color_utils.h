#pragma once

#include <array>
#include <cstdint>

// sRGB, linear RGB and L* conversions shared by the colour algorithms. The
// figures and roundings follow the reference implementation exactly, since a
// different rounding moves a role by one step of a channel.
namespace material_color {

using Argb = std::uint32_t;

int redFromArgb(Argb argb);
int greenFromArgb(Argb argb);
int blueFromArgb(Argb argb);
Argb argbFromRgb(int red, int green, int blue);

// Components of linear RGB run from 0 to 100.
Argb argbFromLinrgb(const std::array<double, 3>& linrgb);
double linearized(int rgbComponent);
// The sRGB component (0 to 255) of a linear one, unrounded and unclamped.
double trueDelinearized(double rgbComponent);

// The grey of the given L*.
Argb argbFromLstar(double lstar);
double lstarFromArgb(Argb argb);
double yFromLstar(double lstar);
double lstarFromY(double y);

// Rounding half-way cases up, as the reference's platform does (std::round
// rounds them away from zero, and plain floor(x + 0.5) is off just below .5).
double roundHalfUp(double value);
double signum(double value);
double sanitizeDegrees(double degrees);

} // namespace material_color
