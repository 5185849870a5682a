// Drives the shipped program from outside, as a user would: starts it, looks
// at its window and at the pixels on the screen, clicks and types through
// SendInput, closes it and reads its exit code and settings file.
//
//   product_probe full <korvane.exe>   window, first frame, size and place,
//                                      graph, theme button, language menu,
//                                      close, settings
//   product_probe run <korvane.exe>    window, size and place, graph, close
//                                      (exit code 0)
//   product_probe shot <korvane.exe> <name>
//                                      as run, saving the window's content
//                                      as <name>.bmp a few samples in
//
// Prints one line per check and "N passed, M failed" last; exits nonzero
// when a check failed.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

int passed = 0;
int failed = 0;

void check(bool ok, const std::string& what)
{
    std::printf("%s: %s\n", ok ? "ok" : "FAIL", what.c_str());
    std::fflush(stdout);
    (ok ? passed : failed) += 1;
}

// Polls the condition every 20 ms until it holds or the time is up.
bool waitFor(DWORD milliseconds, const std::function<bool()>& condition)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount64() >= end)
            return false;
        Sleep(20);
    }
}

struct Program {
    PROCESS_INFORMATION info{};
    ULONGLONG started = 0;
};

bool start(const std::wstring& executable, Program& program)
{
    std::wstring commandLine = L"\"" + executable + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    program.started = GetTickCount64();
    return CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
               nullptr, &startup, &program.info)
        != FALSE;
}

struct Search {
    DWORD processId;
    HWND found;
};

// The program's top-level window titled "Korvane", visible or not.
HWND mainWindow(const Program& program)
{
    Search search{program.info.dwProcessId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* state = reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t title[64] = {};
            GetWindowTextW(window, title, 64);
            if (owner == state->processId && std::wstring(title) == L"Korvane"
                && GetParent(window) == nullptr) {
                state->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The client area's pixels as they are on the screen, 0x00RRGGBB.
struct Capture {
    int width = 0;
    int height = 0;
    std::vector<DWORD> pixels;

    DWORD at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Capture capture(HWND window)
{
    Capture result;
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    result.width = client.right;
    result.height = client.bottom;
    if (result.width <= 0 || result.height <= 0)
        return result;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof(format.bmiHeader);
    format.bmiHeader.biWidth = result.width;
    format.bmiHeader.biHeight = -result.height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, result.width, result.height, screen, origin.x, origin.y, SRCCOPY);
    GdiFlush();
    const auto* source = static_cast<const DWORD*>(bits);
    result.pixels.assign(source, source + static_cast<size_t>(result.width) * result.height);
    for (DWORD& pixel : result.pixels)
        pixel &= 0x00FFFFFF;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return result;
}

// Kept beside the probe for a look when a check of pixels fails.
void save(const Capture& image, const std::wstring& name)
{
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof(info);
    info.biWidth = image.width;
    info.biHeight = -image.height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    const DWORD bytes = static_cast<DWORD>(image.pixels.size() * sizeof(DWORD));
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(info);
    file.bfSize = file.bfOffBits + bytes;
    std::ofstream out(std::filesystem::path(name + L".bmp"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&info), sizeof(info));
    out.write(reinterpret_cast<const char*>(image.pixels.data()), bytes);
}

int distance(DWORD a, DWORD b)
{
    int sum = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        sum += std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
    return sum;
}

int luminance(DWORD pixel)
{
    return static_cast<int>(((pixel >> 16) & 0xFF) * 3 + ((pixel >> 8) & 0xFF) * 6 + (pixel & 0xFF)) / 10;
}

// Share of pixels in a band near the bottom of the graph card that differ
// from the card's own background: the area under the signal line once there
// are two samples, empty card before.
double graphFill(const Capture& image)
{
    if (image.width < 200 || image.height < 200)
        return 0.0;
    const DWORD background = image.at(image.width * 97 / 100, image.height * 15 / 100);
    int differing = 0;
    int total = 0;
    for (int y = image.height * 82 / 100; y < image.height * 88 / 100; ++y) {
        for (int x = image.width * 40 / 100; x < image.width * 90 / 100; ++x) {
            ++total;
            if (distance(image.at(x, y), background) > 12)
                ++differing;
        }
    }
    return total > 0 ? static_cast<double>(differing) / total : 0.0;
}

// Not a uniform colour: something was drawn.
bool hasContent(const Capture& image)
{
    if (image.pixels.empty())
        return false;
    int differing = 0;
    for (DWORD pixel : image.pixels)
        if (distance(pixel, image.pixels.front()) > 30)
            ++differing;
    return differing > static_cast<int>(image.pixels.size() / 200);
}

void sendInputs(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A left click at a point of the client area, given from its top-right corner.
void clickFromTopRight(HWND window, int fromRight, int fromTop)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT point{client.right - fromRight, fromTop};
    ClientToScreen(window, &point);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = static_cast<LONG>((point.x * 65535LL) / (screenWidth - 1));
    move.mi.dy = static_cast<LONG>((point.y * 65535LL) / (screenHeight - 1));
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    INPUT down = move;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    INPUT up = move;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    sendInputs({move});
    Sleep(150);
    sendInputs({down});
    Sleep(60);
    sendInputs({up});
}

void pressKey(WORD key)
{
    INPUT down{};
    down.type = INPUT_KEYBOARD;
    down.ki.wVk = key;
    INPUT up = down;
    up.ki.dwFlags = KEYEVENTF_KEYUP;
    sendInputs({down, up});
    Sleep(120);
}

std::wstring environmentValue(const wchar_t* name)
{
    std::wstring value(32768, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
}

std::wstring settingsPath()
{
    return environmentValue(L"APPDATA") + L"\\Quorvel\\korvane\\settings.json";
}

std::string readSettings()
{
    std::ifstream file(std::filesystem::path(settingsPath()), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// "key": "value" in the settings file, whatever the spacing.
bool settingsHave(const std::string& key, const std::string& value)
{
    std::string text = readSettings();
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r')
            compact += c;
    return compact.find("\"" + key + "\":\"" + value + "\"") != std::string::npos;
}

bool awaitGraph(HWND window, DWORD milliseconds, const wchar_t* name)
{
    Capture last;
    const bool filled = waitFor(milliseconds, [&] {
        last = capture(window);
        return graphFill(last) > 0.6;
    });
    if (!filled)
        save(last, name);
    return filled;
}

bool closeAndCheckExit(HWND window, const Program& program)
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    const bool ended = WaitForSingleObject(program.info.hProcess, 10000) == WAIT_OBJECT_0;
    DWORD code = 259;
    GetExitCodeProcess(program.info.hProcess, &code);
    check(ended && code == 0,
        "closing the window ends the process with exit code 0 (got "
            + (ended ? std::to_string(code) : std::string("still running")) + ")");
    return ended && code == 0;
}

void stop(const Program& program)
{
    if (WaitForSingleObject(program.info.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(program.info.hProcess, 99);
    CloseHandle(program.info.hProcess);
    CloseHandle(program.info.hThread);
}

enum class Scenario { full, run, shot };

void runScenario(const Program& program, Scenario scenario, const std::wstring& shotName)
{
    const bool full = scenario == Scenario::full;
    // Watch for the moment the window first becomes visible and look at it
    // right then: it must already show a drawn frame.
    HWND window = nullptr;
    Capture firstSight;
    const bool shown = waitFor(15000, [&] {
        window = mainWindow(program);
        if (window == nullptr || !IsWindowVisible(window))
            return false;
        firstSight = capture(window);
        return true;
    });
    check(shown, "a window titled \"Korvane\" appears");
    if (!shown)
        return;
    if (full) {
        // The system may take a moment to put a newly shown window on the
        // screen; the frame must be there as soon as it is.
        const ULONGLONG sightStart = GetTickCount64();
        const bool drawn = hasContent(firstSight) || waitFor(400, [&] {
            firstSight = capture(window);
            return hasContent(firstSight);
        });
        if (!drawn)
            save(firstSight, L"probe-first-sight");
        std::printf("note: drawn after %llu ms\n", GetTickCount64() - sightStart);
        check(drawn, "the window shows a drawn frame as soon as it is on the screen");
    }

    // The application's window options are logical pixels: 1100 x 760 at
    // 100 %, scaled with the monitor's DPI.
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    const int expectedWidth = MulDiv(1100, dpi, 96);
    const int expectedHeight = MulDiv(760, dpi, 96);
    RECT bounds{};
    const bool sized = waitFor(5000, [&] {
        GetWindowRect(window, &bounds);
        return bounds.right - bounds.left == expectedWidth && bounds.bottom - bounds.top == expectedHeight;
    });
    check(sized,
        "the window is " + std::to_string(expectedWidth) + " x " + std::to_string(expectedHeight) + " at "
            + std::to_string(dpi) + " DPI (got " + std::to_string(bounds.right - bounds.left) + " x "
            + std::to_string(bounds.bottom - bounds.top) + ")");
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int dx = (bounds.left - work.left) - (work.right - bounds.right);
    const int dy = (bounds.top - work.top) - (work.bottom - bounds.bottom);
    check(std::abs(dx) <= 2 && std::abs(dy) <= 2,
        "the window is centred on the work area (offsets " + std::to_string(dx) + ", " + std::to_string(dy)
            + ")");

    check(awaitGraph(window, 3000, L"probe-graph"),
        "the graph fills within three seconds of the window showing");
    if (scenario == Scenario::shot) {
        // No hover highlight where an earlier run left the pointer.
        SetCursorPos(0, 0);
        Sleep(2500);
        save(capture(window), shotName);
    }

    if (full) {
        SetForegroundWindow(window);
        Sleep(300);
        const int lightLuminance = luminance(capture(window).at(8, 140));
        // Following the system (light here) -> light -> dark.
        clickFromTopRight(window, 108, 32);
        Sleep(800);
        clickFromTopRight(window, 108, 32);
        const bool dark = waitFor(3000, [&] { return luminance(capture(window).at(8, 140)) < 100; });
        check(lightLuminance > 160 && dark,
            "the theme button turns the light window dark (luminance " + std::to_string(lightLuminance)
                + " -> " + std::to_string(luminance(capture(window).at(8, 140))) + ")");
        check(waitFor(3000, [] { return settingsHave("themeMode", "dark"); }),
            "the theme mode \"dark\" is stored in %APPDATA%\\Quorvel\\korvane\\settings.json");

        // The language menu: English is the first entry, Russian the second.
        clickFromTopRight(window, 68, 32);
        Sleep(700);
        pressKey(VK_DOWN);
        pressKey(VK_DOWN);
        pressKey(VK_RETURN);
        check(waitFor(3000, [] { return settingsHave("locale", "ru"); }),
            "choosing Russian in the language menu stores \"ru\"");
        check(awaitGraph(window, 3000, L"probe-graph-after"), "the graph is still drawn after the changes");
        Sleep(500);
    }
    closeAndCheckExit(window, program);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc >= 3 ? argv[1] : L"";
    const bool known = (argc == 3 && (mode == L"full" || mode == L"run")) || (argc == 4 && mode == L"shot");
    if (!known) {
        std::fprintf(stderr, "usage: product_probe full|run <korvane.exe> | shot <korvane.exe> <name>\n");
        return 2;
    }
    // Physical pixels, whatever the DPI.
    SetProcessDPIAware();
    std::printf("note: OEM code page %u\n", GetOEMCP());
    const Scenario scenario = mode == L"full" ? Scenario::full
        : mode == L"run"                      ? Scenario::run
                                              : Scenario::shot;
    Program program;
    if (!start(argv[2], program)) {
        check(false, "the program starts");
    } else {
        runScenario(program, scenario, argc == 4 ? argv[3] : L"");
        stop(program);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
