#pragma once

namespace material_color {

// Contrast ratios (1 to 21) between tones, and the tones that reach a ratio.
namespace contrast {

double ratioOfTones(double toneA, double toneB);

// The darkest tone lighter than tone that reaches ratio, or -1 if none does.
double lighter(double tone, double ratio);
// The lightest tone darker than tone that reaches ratio, or -1 if none does.
double darker(double tone, double ratio);

// As lighter and darker, but 100 or 0 where the ratio is out of reach.
double lighterUnsafe(double tone, double ratio);
double darkerUnsafe(double tone, double ratio);

} // namespace contrast

} // namespace material_color
