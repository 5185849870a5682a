#pragma once

#include <windows.h>

#include <optional>
#include <string_view>

// What the window-management plugin does to the host's top-level window on
// Windows. Sizes are logical pixels (96 DPI is 100 %) of the outer window,
// frame and title bar included, scaled by the DPI of the window's monitor.

struct LogicalSize {
    double width;
    double height;
};

// Logical to physical pixels at the given DPI, rounded to the nearest pixel.
int toPhysicalPixels(double logical, UINT dpi);

// The work area (the monitor without the taskbar) of the monitor the window is
// on or nearest to, in physical pixels.
std::optional<RECT> workAreaOf(HWND window);

// Resizes the window, keeping its top-left corner. The size is fitted into
// the work area of its monitor, proportions kept, and not below the minimum
// unless the work area is smaller.
bool resizeWindow(HWND window, LogicalSize size, LogicalSize minimum = {0, 0});

// Centres the window on the work area of the monitor it is on (or nearest to).
bool centerWindow(HWND window);

bool setWindowTitle(HWND window, std::wstring_view title);

void showWindow(HWND window);

// Brings the window to the foreground and gives it the keyboard focus.
bool focusWindow(HWND window);
