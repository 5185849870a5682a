/*
 * Answers WM_GETMINMAXINFO from the stored logical minimum; other messages, or a window without a
 * minimum, stay unanswered.
 */
#include "window_manager/win32/minimum_size_constraint.h"

#include <algorithm>

bool MinimumSizeConstraint::handleMessage(
    HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT* result) const
{
    if (message != WM_GETMINMAXINFO || !minimum)
        return false;
    auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
    // Scaled at each message, so the limit follows the window to a monitor with another DPI.
    const UINT dpi = GetDpiForWindow(window);
    LONG width = toPhysicalPixels(minimum->width, dpi);
    LONG height = toPhysicalPixels(minimum->height, dpi);
    if (const std::optional<RECT> work = workAreaOf(window)) {
        width = std::min(width, work->right - work->left);
        height = std::min(height, work->bottom - work->top);
    }
    limits->ptMinTrackSize.x = width;
    limits->ptMinTrackSize.y = height;
    *result = 0;
    return true;
}
