#pragma once

#include "window_manager/win32/minimum_size_constraint.h"
#include "window_manager_target.h"

#include <windows.h>

// The host's top-level window as the window-management plugin reaches it on
// Windows. The minimum size outlives each call: it is enforced later, when
// Windows asks for the limits, by the constraint the plugin owns.
class Win32WindowTarget : public WindowManagerTarget {
public:
    Win32WindowTarget(HWND window, MinimumSizeConstraint& minimum);

    void applyOptions(const WindowOptions& options) override;
    void show() override;
    void focus() override;

private:
    HWND window_;
    MinimumSizeConstraint& minimum_;
};
