#include "window_manager/win32/minimum_size_constraint.h"

bool MinimumSizeConstraint::handleMessage(
    HWND window, UINT message, WPARAM, LPARAM lparam, LRESULT* result) const
{
    if (message != WM_GETMINMAXINFO || !minimum)
        return false;
    auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
    const UINT dpi = GetDpiForWindow(window);
    limits->ptMinTrackSize.x = toPhysicalPixels(minimum->width, dpi);
    limits->ptMinTrackSize.y = toPhysicalPixels(minimum->height, dpi);
    *result = 0;
    return true;
}
