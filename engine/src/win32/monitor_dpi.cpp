#include "win32/monitor_dpi.h"

#include "win32/system_library.h"

namespace {

// MDT_EFFECTIVE_DPI of shellscalingapi.h, which older MinGW headers lack.
constexpr int effectiveDpi = 0;
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

// The system-wide DPI, where the per-monitor query is not available.
unsigned int systemDpi()
{
    HDC screen = GetDC(nullptr);
    if (screen == nullptr)
        return USER_DEFAULT_SCREEN_DPI;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned int>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

unsigned int monitorDpi(HMONITOR monitor)
{
    if (monitor == nullptr)
        monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    // Windows 8.1 and later; loaded from the system folder only.
    const SystemLibrary shcore(L"shcore.dll");
    if (const auto query = shcore.function<GetDpiForMonitorFunction>("GetDpiForMonitor")) {
        UINT x = 0;
        UINT y = 0;
        if (SUCCEEDED(query(monitor, effectiveDpi, &x, &y)) && x > 0)
            return x;
    }
    return systemDpi();
}
