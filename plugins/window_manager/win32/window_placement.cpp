/*
 * Sizes, places and focuses a top-level window through Win32 calls. Logical sizes become physical
 * pixels before fitToWorkArea compares them with the work area. Centring uses the size the window
 * has at that moment, so it belongs after resizeWindow, which keeps the top-left corner.
 */
#include "window_manager/win32/window_placement.h"

#include "work_area_fit.h"

#include <cmath>
#include <string>

int toPhysicalPixels(double logical, UINT dpi)
{
    // 680 at 144 DPI gives 680 * 144 / 96 = 1020.
    return static_cast<int>(std::lround(logical * dpi / 96.0));
}

std::optional<RECT> workAreaOf(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return std::nullopt;
    return monitor.rcWork;
}

bool resizeWindow(HWND window, LogicalSize size, LogicalSize minimum)
{
    const UINT dpi = GetDpiForWindow(window);
    WindowSize physical{toPhysicalPixels(size.width, dpi), toPhysicalPixels(size.height, dpi)};
    if (const std::optional<RECT> work = workAreaOf(window))
        physical = fitToWorkArea(physical,
            {toPhysicalPixels(minimum.width, dpi), toPhysicalPixels(minimum.height, dpi)},
            {work->right - work->left, work->bottom - work->top});
    return SetWindowPos(window, nullptr, 0, 0, physical.width, physical.height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE)
        != FALSE;
}

bool centerWindow(HWND window)
{
    RECT frame{};
    if (!GetWindowRect(window, &frame))
        return false;
    const std::optional<RECT> workArea = workAreaOf(window);
    if (!workArea)
        return false;
    const RECT& work = *workArea;
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    // A frame 1100 wide in a work area from 0 to 1920 starts at 410. Adding work.left keeps this
    // right on monitors whose origin is not 0.
    const int x = work.left + (work.right - work.left - width) / 2;
    const int y = work.top + (work.bottom - work.top - height) / 2;
    return SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

bool setWindowTitle(HWND window, std::wstring_view title)
{
    // A view need not end in a null character, which SetWindowTextW relies on, hence the copy.
    const std::wstring text(title);
    return SetWindowTextW(window, text.c_str()) != FALSE;
}

void showWindow(HWND window)
{
    ShowWindow(window, SW_SHOW);
}

bool focusWindow(HWND window)
{
    // The system may refuse the foreground to a process that is not in front;
    // the keyboard focus within our own thread is ours to set either way.
    SetForegroundWindow(window);
    // SetFocus returns the window that had the focus before, which is null also when none had it,
    // so GetFocus settles that case.
    return SetFocus(window) != nullptr || GetFocus() == window;
}
