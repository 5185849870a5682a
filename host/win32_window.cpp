/*
 * Wraps one native top-level window and routes its messages to the C++ object. Open registers the
 * class if needed, places and creates the window, then calls AfterCreate; the object's pointer
 * travels through the creation parameters into the window's user data, where WindowProcedure finds
 * it for later messages. Destruction can start from Teardown or from the system, and both paths
 * meet in the WM_DESTROY handling, which calls Teardown again. The count of live objects decides
 * when the shared window class is unregistered.
 */
#include "win32_window.h"

#include "quorvel_engine.h"
#include "resource_ids.h"
#include "single_instance.h"
#include "win32/system_library.h"
#include "work_area_fit.h"

#include <dwmapi.h>

namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE: older SDK headers do not name it.
constexpr DWORD darkModeAttribute = 20;

// Registered by the first Open of the process and unregistered with the last
// window object; never freed itself.
class HostWindowClass {
public:
    static HostWindowClass& instance()
    {
        static HostWindowClass* const theClass = new HostWindowClass;
        return *theClass;
    }

    void registerOnce()
    {
        // The flag is cleared by unregister, so an Open after the last window object has gone
        // registers the class afresh.
        if (registered)
            return;
        WNDCLASSW windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = Win32Window::WindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(KORVANE_ICON_ID));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = Win32Window::className;
        RegisterClassW(&windowClass);
        // Set whatever the registration returned: a failure surfaces as the
        // failed CreateWindowExW.
        registered = true;
    }

    void unregister()
    {
        UnregisterClassW(Win32Window::className, nullptr);
        registered = false;
    }

private:
    bool registered = false;
};

// Looked up at run time because older Windows versions lack the function; importing it directly
// would keep the program from starting there. Without it the step is skipped.
void enableNonClientDpiScaling(HWND window)
{
    using EnableNonClientDpiScalingFunction = BOOL(WINAPI*)(HWND);
    const SystemLibrary user32(L"user32.dll");
    if (const auto enable = user32.function<EnableNonClientDpiScalingFunction>("EnableNonClientDpiScaling"))
        enable(window);
}

// Rounds towards zero: 101 logical pixels at a scale of 1.25 give 126, not 126.25.
int scaled(int32_t logical, double scale)
{
    return static_cast<int>(static_cast<double>(logical) * scale);
}

} // namespace

const wchar_t* const Win32Window::className = L"KORVANE_HOST_WINDOW";
int32_t Win32Window::liveWindowCount = 0;

Win32Window::Win32Window()
    : exitOnDestroy(false)
    , windowHandle(nullptr)
    , childContent(nullptr)
{
    ++liveWindowCount;
}

Win32Window::~Win32Window()
{
    // Counted down before Teardown, so that the last object sees 0 there and unregisters the
    // class.
    --liveWindowCount;
    Teardown();
}

bool Win32Window::Open(const std::wstring& title, Point origin, Size size)
{
    // Drops the window of an earlier Open. This object is itself counted, so the class is not
    // unregistered here.
    Teardown();
    HostWindowClass::instance().registerOnce();

    const POINT originPoint{origin.x, origin.y};
    const HMONITOR monitor = MonitorFromPoint(originPoint, MONITOR_DEFAULTTONEAREST);
    const unsigned int dpi = QuorvelEngineGetDpiForMonitor(monitor);
    // 96 DPI is a scale of 1. At 144 DPI the scale is 1.5, and a width of 1100 becomes 1650.
    const double scale = dpi / 96.0;

    ScreenRect placed{scaled(origin.x, scale), scaled(origin.y, scale), scaled(size.width, scale),
        scaled(size.height, scale)};
    // At 150 % or 200 % the scaled size can exceed a laptop's screen: the
    // window stays within the monitor's work area, title bar included.
    MONITORINFO monitorInfo{};
    monitorInfo.cbSize = sizeof(monitorInfo);
    if (GetMonitorInfoW(monitor, &monitorInfo)) {
        const RECT& work = monitorInfo.rcWork;
        placed = keepInsideWorkArea(
            placed, {work.left, work.top, work.right - work.left, work.bottom - work.top});
    }

    // The last argument hands this object to WindowProcedure, which sets windowHandle during
    // WM_NCCREATE, before the call returns. AfterCreate can therefore rely on the handle.
    const HWND window = CreateWindowExW(0, className, title.c_str(), WS_OVERLAPPEDWINDOW, placed.x, placed.y,
        placed.width, placed.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (window == nullptr)
        return false;

    ApplyTitleBarTheme(window);
    // When AfterCreate fails, the native window stays until the next Teardown or Open, or the
    // destructor.
    return AfterCreate();
}

void Win32Window::Teardown()
{
    // Runs on every Teardown, with or without a native window, and twice when DestroyWindow below
    // leads back here through WM_DESTROY. Overrides must tolerate repeated calls.
    BeforeDestroy();
    if (windowHandle != nullptr) {
        // Sends WM_DESTROY before it returns. The handler clears windowHandle and calls Teardown,
        // and that inner call finds no handle and does not destroy the window a second time.
        DestroyWindow(windowHandle);
        windowHandle = nullptr;
    }
    if (liveWindowCount == 0)
        HostWindowClass::instance().unregister();
}

bool Win32Window::Reveal()
{
    // ShowWindow reports whether the window was visible before, not whether it succeeded:
    // revealing a hidden window gives false.
    return ShowWindow(windowHandle, SW_SHOWNORMAL) != FALSE;
}

void Win32Window::AttachContent(HWND content)
{
    childContent = content;
    SetParent(content, windowHandle);
    const RECT bounds = ClientBounds();
    // Sized at once, since WM_SIZE adjusts the content only at the next change of the window's
    // size.
    MoveWindow(
        content, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
    SetFocus(content);
}

bool Win32Window::BringToFront()
{
    if (windowHandle == nullptr || !IsWindowVisible(windowHandle))
        return false;
    // A minimised window still counts as visible, so it passes the check above and has to be
    // restored first.
    if (IsIconic(windowHandle))
        ShowWindow(windowHandle, SW_RESTORE);
    SetForegroundWindow(windowHandle);
    return true;
}

RECT Win32Window::ClientBounds() const
{
    RECT bounds{};
    GetClientRect(windowHandle, &bounds);
    return bounds;
}

void Win32Window::SetExitOnDestroy(bool value)
{
    exitOnDestroy = value;
}

std::optional<BOOL> Win32Window::TitleBarDarkMode()
{
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER,
        L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize", L"AppsUseLightTheme",
        RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    // The setting tells whether apps use the light theme, so 0 means dark.
    return value == 0 ? TRUE : FALSE;
}

void Win32Window::ApplyTitleBarTheme(HWND window)
{
    // Without a readable setting the title bar keeps the look it has.
    if (const auto dark = TitleBarDarkMode()) {
        const BOOL value = *dark;
        DwmSetWindowAttribute(window, darkModeAttribute, &value, sizeof(value));
    }
}

LRESULT CALLBACK Win32Window::WindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The first message that carries the creation parameters. Messages that arrive before it find
    // no object in the user data and get the default handling; from here on even those sent during
    // creation, such as WM_CREATE, reach HandleMessage.
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* object = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
        enableNonClientDpiScaling(window);
        object->windowHandle = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* object = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return object->HandleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // The message number is obtained at run time, so it cannot be a case label.
    if (message == SingleInstance::BringToFrontMessage())
        return BringToFront() ? SingleInstance::broughtToFront : 0;
    switch (message) {
    case WM_DESTROY:
        // Cleared before Teardown, which would otherwise call DestroyWindow on a window already
        // being destroyed.
        windowHandle = nullptr;
        Teardown();
        if (exitOnDestroy)
            PostQuitMessage(0);
        return 0;
    case WM_SIZE: {
        const RECT bounds = ClientBounds();
        if (childContent != nullptr)
            MoveWindow(childContent, bounds.left, bounds.top, bounds.right - bounds.left,
                bounds.bottom - bounds.top, TRUE);
        return 0;
    }
    case WM_ACTIVATE:
        if (childContent != nullptr)
            SetFocus(childContent);
        return 0;
    case WM_SETFOCUS:
        // Whoever focuses the window itself (the window-management plugin
        // does, before or after the window shows) means its content: the
        // keys go to the content. Once the window is active, no further
        // WM_ACTIVATE would bring the focus back.
        if (childContent != nullptr) {
            SetFocus(childContent);
            return 0;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    case WM_DPICHANGED: {
        // Windows supplies a rectangle that suits the new DPI. Taking it over changes the window's
        // size, and the WM_SIZE that follows resizes the content.
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
            suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        // The theme is read again here, so an open window follows a change between light and dark.
        ApplyTitleBarTheme(window);
        return 0;
    default:
        // The message's own window: after WM_DESTROY the object no longer
        // holds a handle, yet WM_NCDESTROY still needs the default handling.
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

// The base has nothing to prepare; an override that returns false makes Open fail.
bool Win32Window::AfterCreate()
{
    return true;
}

void Win32Window::BeforeDestroy()
{
}
