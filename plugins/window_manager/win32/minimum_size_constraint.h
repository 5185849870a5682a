#pragma once

#include "window_manager/win32/window_placement.h"

#include <optional>

// Keeps the user from resizing the window below a minimum size. Windows asks
// for the limits with WM_GETMINMAXINFO, which only the top-level window sees:
// the plugin gets it through the engine's top-level message hook, before the
// host's own handling. A minimum larger than the work area of the window's
// monitor is held to that area, so that it cannot push the window off screen.
class MinimumSizeConstraint {
public:
    void set(LogicalSize size) { minimum = size; }
    void clear() { minimum.reset(); }
    LogicalSize current() const { return minimum.value_or(LogicalSize{0, 0}); }

    // True when the message was answered; result then holds its result.
    bool handleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) const;

private:
    std::optional<LogicalSize> minimum;
};
