/*
 * Fits sizes and rectangles by arithmetic alone. keepInsideWorkArea first takes a size from
 * fitToWorkArea, then shifts each axis on its own.
 */
#include "work_area_fit.h"

#include <algorithm>
#include <cmath>

WindowSize fitToWorkArea(WindowSize wanted, WindowSize minimum, WindowSize available)
{
    const int width = std::max(available.width, 0);
    const int height = std::max(available.height, 0);
    // The tighter axis decides: 1200 x 800 in 1000 x 600 takes min(0.833, 0.75) and becomes 900 x
    // 600.
    double scale = 1.0;
    if (wanted.width > width) {
        scale = std::min(scale, static_cast<double>(width) / wanted.width);
    }
    if (wanted.height > height) {
        scale = std::min(scale, static_cast<double>(height) / wanted.height);
    }
    const auto shrunk = [scale](int length) { return static_cast<int>(std::floor(length * scale)); };
    // std::clamp needs a lower bound no higher than the upper, so the minimum is cut to the
    // available length.
    return WindowSize{std::clamp(shrunk(wanted.width), std::min(minimum.width, width), width),
        std::clamp(shrunk(wanted.height), std::min(minimum.height, height), height)};
}

ScreenRect keepInsideWorkArea(ScreenRect wanted, ScreenRect workArea)
{
    const WindowSize size
        = fitToWorkArea({wanted.width, wanted.height}, {0, 0}, {workArea.width, workArea.height});
    const auto inside = [](int start, int length, int areaStart, int areaLength) {
        // Start 900, length 300 in an area from 0 to 1000 moves to 700.
        return std::clamp(start, areaStart, areaStart + std::max(areaLength - length, 0));
    };
    return ScreenRect{inside(wanted.x, size.width, workArea.x, workArea.width),
        inside(wanted.y, size.height, workArea.y, workArea.height), size.width, size.height};
}
