#pragma once

#include "window_options.h"

// Where a window first appears: the size it asks for is what it gets on a
// large screen, but a laptop at 150 % or 200 % has less room than that, and a
// window taller than its screen hides its title row or its footer. Shared by
// every platform's window side, in whatever pixels the caller works in.

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ScreenRect&) const = default;
};

// The size wanted, made smaller with its proportions kept until it fits the
// available size, then raised to the minimum where the shrinking went below
// it, but never beyond the available size: a screen smaller than the minimum
// gets the window at the screen's size.
WindowSize fitToWorkArea(WindowSize wanted, WindowSize minimum, WindowSize available);

// The rectangle wanted, fitted (without a minimum) into the work area and
// moved as little as needed to lie inside it.
ScreenRect keepInsideWorkArea(ScreenRect wanted, ScreenRect workArea);
