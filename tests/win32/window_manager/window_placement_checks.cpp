/*
 * Checks window sizing and placement against real Win32 windows, reading each result back from the
 * system instead of trusting the helpers' return values alone. A fixture opens a hidden window and
 * routes its messages through a minimum-size constraint, so a limit set on the fixture takes part
 * when the system resizes the window. The tests share no window: each builds its own and destroys
 * it on leaving. Sizes passed in are expected back as the same number of pixels, which agrees with
 * the scaling cases only at 96 DPI.
 */
#include "support/check.h"
#include "window_manager/win32/minimum_size_constraint.h"
#include "window_manager/win32/window_placement.h"

#include <cstdlib>
#include <memory>

namespace {

// A top-level window whose procedure offers every message to the constraint
// first, as the engine's top-level hook does for the host's window.
class ConstrainedWindow {
public:
    ConstrainedWindow()
    {
        // Registered once per process, on first use: a second registration under the same name
        // would fail and yield a zero atom.
        static const ATOM windowClass = [] {
            WNDCLASSW description{};
            description.lpfnWndProc = procedure;
            description.hInstance = GetModuleHandleW(nullptr);
            description.lpszClassName = L"KorvanePlacementCheck";
            return RegisterClassW(&description);
        }();
        handle = CreateWindowExW(0, MAKEINTATOM(windowClass), L"placement", WS_OVERLAPPEDWINDOW, 40, 30, 500,
            400, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        // Messages sent during creation arrive before this pointer is set, so they fall through to
        // the default procedure.
        SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&constraint));
    }
    // Members outlive the destructor's body, so messages sent while the window is being destroyed
    // still find a live constraint.
    ~ConstrainedWindow() { DestroyWindow(handle); }

    HWND handle;
    // The window keeps this member's address, so the fixture must not be copied or moved.
    MinimumSizeConstraint constraint;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
    {
        LRESULT result = 0;
        const auto* constraint
            = reinterpret_cast<MinimumSizeConstraint*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (constraint != nullptr && constraint->handleMessage(window, message, wparam, lparam, &result))
            return result;
        return DefWindowProcW(window, message, wparam, lparam);
    }
};

SIZE outerSize(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace

TEST_CASE(logicalPixelsScaleWithTheDpi)
{
    struct Case {
        double logical;
        UINT dpi;
        int physical;
    };
    // Fractions go to the nearest pixel: 1 at 120 DPI is 1.25 and gives 1, while 3 is 3.75 and
    // gives 4.
    const Case cases[]{
        {680, 96, 680}, {680, 120, 850}, {480, 144, 720}, {1100, 168, 1925}, {1, 120, 1}, {3, 120, 4}};
    for (const Case& c : cases)
        CHECK_EQ(toPhysicalPixels(c.logical, c.dpi), c.physical);
}

TEST_CASE(resizeSetsTheOuterSizeAndKeepsTheCorner)
{
    ConstrainedWindow window;
    CHECK(resizeWindow(window.handle, {1100, 760}));
    RECT frame{};
    GetWindowRect(window.handle, &frame);
    CHECK_EQ(frame.left, 40L);
    CHECK_EQ(frame.top, 30L);
    CHECK_EQ(frame.right - frame.left, 1100L);
    CHECK_EQ(frame.bottom - frame.top, 760L);
}

TEST_CASE(centreLandsInTheMiddleOfTheWorkArea)
{
    ConstrainedWindow window;
    CHECK(resizeWindow(window.handle, {1100, 760}));
    CHECK(centerWindow(window.handle));
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the structure's size is filled in first.
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window.handle, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame{};
    GetWindowRect(window.handle, &frame);
    // Compares the left margin with the right one; an odd number of spare pixels leaves them one
    // apart.
    CHECK(std::abs((frame.left - monitor.rcWork.left) - (monitor.rcWork.right - frame.right)) <= 1);
    CHECK(std::abs((frame.top - monitor.rcWork.top) - (monitor.rcWork.bottom - frame.bottom)) <= 1);
    CHECK_EQ(outerSize(window.handle).cx, 1100L);
}

namespace {

RECT workAreaOfWindow(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

} // namespace

TEST_CASE(aSizeLargerThanTheWorkAreaIsFittedWithItsProportions)
{
    ConstrainedWindow window;
    CHECK(resizeWindow(window.handle, {4000, 3000}, {680, 480}));
    CHECK(centerWindow(window.handle));
    const RECT work = workAreaOfWindow(window.handle);
    RECT frame{};
    GetWindowRect(window.handle, &frame);
    CHECK(frame.left >= work.left && frame.top >= work.top);
    CHECK(frame.right <= work.right && frame.bottom <= work.bottom);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    CHECK(width == work.right - work.left || height == work.bottom - work.top);
    // Compares the proportions without dividing. One pixel of height weighs 4000, so about two are
    // allowed: 1387 x 1040 gives 4161000 - 4160000 = 1000, well within 8000.
    CHECK(std::abs(width * 3000 - height * 4000) <= 2 * 4000);
}

TEST_CASE(aMinimumLargerThanTheWorkAreaIsHeldToIt)
{
    ConstrainedWindow window;
    window.constraint.set({100000, 100000});
    const RECT work = workAreaOfWindow(window.handle);
    MINMAXINFO limits{};
    // The structure starts zeroed, so the limits read below were written while this message was
    // handled.
    SendMessageW(window.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    CHECK_EQ(limits.ptMinTrackSize.x, work.right - work.left);
    CHECK_EQ(limits.ptMinTrackSize.y, work.bottom - work.top);
}

TEST_CASE(minimumSizeHoldsAgainstResizing)
{
    ConstrainedWindow window;
    window.constraint.set({680, 480});
    // The default procedure asks for the size limits while a sizable window is being resized,
    // which is how 200 x 100 ends up as the minimum.
    SetWindowPos(window.handle, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CHECK_EQ(outerSize(window.handle).cx, 680L);
    CHECK_EQ(outerSize(window.handle).cy, 480L);

    MINMAXINFO limits{};
    CHECK_EQ(SendMessageW(window.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits)), 0);
    CHECK_EQ(limits.ptMinTrackSize.x, 680L);
    CHECK_EQ(limits.ptMinTrackSize.y, 480L);
}

TEST_CASE(withoutAMinimumTheMessageIsLeftToTheWindow)
{
    const MinimumSizeConstraint constraint;
    MINMAXINFO limits{};
    // A value the handler would hardly write itself, to show that a declined message leaves the
    // result untouched.
    LRESULT result = 7;
    CHECK(
        !constraint.handleMessage(nullptr, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits), &result));
    CHECK_EQ(result, 7);
    CHECK_EQ(limits.ptMinTrackSize.x, 0L);
}

TEST_CASE(titleShowAndFocus)
{
    ConstrainedWindow window;
    CHECK(setWindowTitle(window.handle, L"Korvane"));
    wchar_t title[32]{};
    GetWindowTextW(window.handle, title, 32);
    CHECK_EQ(std::wstring(title), std::wstring(L"Korvane"));

    CHECK(!IsWindowVisible(window.handle));
    showWindow(window.handle);
    CHECK(IsWindowVisible(window.handle));
    CHECK(focusWindow(window.handle));
    // GetFocus sees only the calling thread's windows, which suffices because the fixture was
    // created on this thread.
    CHECK(GetFocus() == window.handle);
}
