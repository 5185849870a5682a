#include "window_manager/win32/win32_window_target.h"

#include <string>

namespace {

std::wstring fromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(units > 0 ? units : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
    return wide;
}

// Style changes take effect on the frame only after it is recalculated; a
// change of the extended style that decides the taskbar button only after the
// window is shown again.
void setStyleBit(HWND window, int which, LONG_PTR bit, bool on)
{
    const LONG_PTR style = GetWindowLongPtrW(window, which);
    const LONG_PTR changed = on ? (style | bit) : (style & ~bit);
    if (changed == style)
        return;
    const bool wasVisible = IsWindowVisible(window) != FALSE;
    if (wasVisible && which == GWL_EXSTYLE)
        ShowWindow(window, SW_HIDE);
    SetWindowLongPtrW(window, which, changed);
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
        SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (wasVisible && which == GWL_EXSTYLE)
        ShowWindow(window, SW_SHOWNA);
}

} // namespace

Win32WindowTarget::Win32WindowTarget(HWND window, MinimumSizeConstraint& minimum)
    : window_(window)
    , minimum_(minimum)
{
}

void Win32WindowTarget::applyOptions(const WindowOptions& options)
{
    if (options.titleBarStyle)
        setStyleBit(window_, GWL_STYLE, WS_CAPTION, *options.titleBarStyle == TitleBarStyle::normal);
    if (options.skipTaskbar)
        setStyleBit(window_, GWL_EXSTYLE, WS_EX_TOOLWINDOW, *options.skipTaskbar);
    if (options.title)
        setWindowTitle(window_, fromUtf8(*options.title));
    // Before the size, so that a size below the new minimum is held to it.
    if (options.minimumSize)
        minimum_.set({static_cast<double>(options.minimumSize->width),
            static_cast<double>(options.minimumSize->height)});
    if (options.size)
        resizeWindow(window_,
            {static_cast<double>(options.size->width), static_cast<double>(options.size->height)},
            minimum_.current());
    // The background colour is not painted here: the engine's view covers the
    // whole client area of the host's window.
    if (options.center.value_or(false))
        centerWindow(window_);
}

void Win32WindowTarget::show()
{
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
}

void Win32WindowTarget::focus()
{
    focusWindow(window_);
}
