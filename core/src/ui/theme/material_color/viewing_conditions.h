#pragma once

#include <array>

namespace material_color {

// The CAM16 viewing conditions that the colour system is defined in: the D65
// white point, an adapting luminance of 200/pi x Y(L* 50) / 100, a mid-grey
// background (L* 50), an average surround, and the illuminant not discounted.
struct ViewingConditions {
    double n;
    double aw;
    double nbb;
    double ncb;
    double c;
    double nc;
    std::array<double, 3> rgbD;
    double fl;
    double fLRoot;
    double z;

    static const ViewingConditions& standard();
};

} // namespace material_color
