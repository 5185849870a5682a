// Drives the shipped program from outside, as a user would: starts it, looks
// at its window and at the pixels on the screen, clicks and types through
// SendInput, closes it and reads its exit code, its standard error and its
// settings file.
//
//   product_probe full <korvane.exe>   window, first frame, size and place,
//                                      graph, keyboard on the theme button,
//                                      the focus ring going with Tab round
//                                      the header buttons and the footer
//                                      link, Return and Escape on the
//                                      language menu, theme button, language
//                                      menu, close, settings
//   product_probe run <korvane.exe> [expectation...]
//                                      window, size and place, graph, close
//                                      (exit code 0)
//   product_probe shot <korvane.exe> <name> [expectation...]
//                                      as run, saving the window's content
//                                      as <name>.bmp a few samples in
//   product_probe fail <korvane.exe>   the program cannot start: exit code 1,
//                                      "Failed to create view controller." on
//                                      standard error, and no window
//   product_probe refusal <setup.exe> <arguments> <text file>
//                                      an installer (or uninstaller) started
//                                      while the program runs shows a message
//                                      with the file's text (UTF-8); Cancel
//                                      ends it with exit code 2
//
// Expectations of run and shot:
//   dpi=N            the screen is at N DPI
//   theme=light|dark the window's background is light or dark
//   locale=CODE      the program stores CODE as its language
//   graph=empty      the graph stays empty (no signal); without it, it fills
//   error=shown      the status panel shows an error text within 15 s
//   panel=save:NAME  saves the status panel's texts as NAME.bmp
//   panel=same:NAME  the status panel shows the same as NAME.bmp
//   link=fails       a click on the footer, whose link cannot open, puts
//                    ShellExecuteW's failure on standard error
//   location=button  the status panel shows the location message with its
//                    button; a click on it has ShellExecuteW open
//                    ms-settings:privacy-location, which Wine has no
//                    handler for, so the failure names the address
//   hold=N           keeps the window open N seconds more before closing it
//   close=quick      closing ends the process within 3 s (else 10 s)
//
// Prints one line per check and "N passed, M failed" last; exits nonzero
// when a check failed.

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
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

// Where the program's standard error goes, in the probe's working folder.
const wchar_t* const errorOutputFile = L"korvane-stderr.txt";

bool start(const std::wstring& executable, Program& program)
{
    std::wstring commandLine = L"\"" + executable + L"\"";
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE errorFile = CreateFileW(errorOutputFile, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
        &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    // Not the probe's own streams: a process of the system that kept one of
    // them (the pipe the test script reads) would keep the script waiting.
    const HANDLE nothing = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
    startup.hStdInput = nothing;
    startup.hStdOutput = nothing;
    startup.hStdError = errorFile;
    program.started = GetTickCount64();
    const bool started = CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                             nullptr, nullptr, &startup, &program.info)
        != FALSE;
    CloseHandle(nothing);
    CloseHandle(errorFile);
    return started;
}

std::string errorOutput()
{
    std::ifstream file(std::filesystem::path(errorOutputFile), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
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

// A left click at a point of the client area.
void clickAt(HWND window, POINT point)
{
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

// A left click at a point of the client area, given from its top-right corner.
void clickFromTopRight(HWND window, int fromRight, int fromTop)
{
    RECT client{};
    GetClientRect(window, &client);
    clickAt(window, POINT{client.right - fromRight, fromTop});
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

bool closeAndCheckExit(HWND window, const Program& program, DWORD withinMs)
{
    PostMessageW(window, WM_CLOSE, 0, 0);
    const ULONGLONG closed = GetTickCount64();
    const bool ended = WaitForSingleObject(program.info.hProcess, withinMs) == WAIT_OBJECT_0;
    DWORD code = 259;
    GetExitCodeProcess(program.info.hProcess, &code);
    std::printf("note: ended %llu ms after the close\n", GetTickCount64() - closed);
    check(ended && code == 0,
        "closing the window ends the process within " + std::to_string(withinMs)
            + " ms with exit code 0 (got " + (ended ? std::to_string(code) : std::string("still running"))
            + ")");
    return ended && code == 0;
}

void stop(const Program& program)
{
    if (WaitForSingleObject(program.info.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(program.info.hProcess, 99);
    CloseHandle(program.info.hProcess);
    CloseHandle(program.info.hThread);
}

// What a run or a shot must see besides the window and its exit code.
struct Expectations {
    int dpi = 0;
    std::string theme;
    std::string locale;
    bool graphEmpty = false;
    bool errorShown = false;
    std::wstring savePanel;
    std::wstring samePanel;
    bool linkFails = false;
    bool locationButton = false;
    int holdSeconds = 0;
    DWORD closeWithinMs = 10000;
};

bool parseExpectation(const std::wstring& argument, Expectations& expectations)
{
    const size_t equals = argument.find(L'=');
    if (equals == std::wstring::npos)
        return false;
    const std::wstring key = argument.substr(0, equals);
    const std::wstring value = argument.substr(equals + 1);
    const std::string narrow(value.begin(), value.end());
    if (key == L"dpi")
        expectations.dpi = std::stoi(value);
    else if (key == L"theme" && (value == L"light" || value == L"dark"))
        expectations.theme = narrow;
    else if (key == L"locale")
        expectations.locale = narrow;
    else if (key == L"graph" && value == L"empty")
        expectations.graphEmpty = true;
    else if (key == L"error" && value == L"shown")
        expectations.errorShown = true;
    else if (key == L"panel" && value.starts_with(L"save:"))
        expectations.savePanel = value.substr(5);
    else if (key == L"panel" && value.starts_with(L"same:"))
        expectations.samePanel = value.substr(5);
    else if (key == L"link" && value == L"fails")
        expectations.linkFails = true;
    else if (key == L"location" && value == L"button")
        expectations.locationButton = true;
    else if (key == L"hold")
        expectations.holdSeconds = std::stoi(value);
    else if (key == L"close" && value == L"quick")
        expectations.closeWithinMs = 3000;
    else
        return false;
    return true;
}

// The status panel's texts in logical pixels: the network rows and the rate
// rows, leaving out the signal between them, which changes from poll to poll.
// A status other than a connection (no adapter, an error) shows in the first.
struct Band {
    int top;
    int bottom;
};
constexpr Band panelBands[]{{64, 172}, {236, 300}};
constexpr int panelWidth = 330;

Capture statusPanel(const Capture& image, int dpi)
{
    Capture panel;
    panel.width = std::min(image.width, MulDiv(panelWidth, dpi, 96));
    for (const Band& band : panelBands) {
        const int bottom = std::min(image.height, MulDiv(band.bottom, dpi, 96));
        for (int y = MulDiv(band.top, dpi, 96); y < bottom; ++y)
            for (int x = 0; x < panel.width; ++x)
                panel.pixels.push_back(image.at(x, y));
    }
    panel.height = panel.width > 0 ? static_cast<int>(panel.pixels.size()) / panel.width : 0;
    return panel;
}

// An image that save() wrote.
Capture load(const std::wstring& name)
{
    Capture image;
    std::ifstream in(std::filesystem::path(name + L".bmp"), std::ios::binary);
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    in.read(reinterpret_cast<char*>(&file), sizeof(file));
    in.read(reinterpret_cast<char*>(&info), sizeof(info));
    if (!in || file.bfType != 0x4D42 || info.biBitCount != 32)
        return image;
    image.width = info.biWidth;
    image.height = std::abs(info.biHeight);
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    in.read(reinterpret_cast<char*>(image.pixels.data()),
        static_cast<std::streamsize>(image.pixels.size() * sizeof(DWORD)));
    return in ? image : Capture{};
}

int differingPixels(const Capture& a, const Capture& b)
{
    if (a.width != b.width || a.height != b.height)
        return -1;
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (distance(a.pixels[i], b.pixels[i]) > 30)
            ++differing;
    return differing;
}

// Text in the error colour of the light theme, a strong red: nothing else
// in the status panel is drawn in it.
int errorColouredPixels(const Capture& panel)
{
    int count = 0;
    for (DWORD pixel : panel.pixels) {
        const int red = static_cast<int>((pixel >> 16) & 0xFF);
        const int green = static_cast<int>((pixel >> 8) & 0xFF);
        const int blue = static_cast<int>(pixel & 0xFF);
        if (red > 120 && red - green > 80 && red - blue > 80)
            ++count;
    }
    return count;
}

// The middle of the location settings button, found by its outline: the
// first run of 8 logical pixels or more of grey pixels, unlike the background
// beside the panel, down the column of the panel's left padding, where the
// message's red letters also start and, below the button, the info box's
// border runs.
std::optional<POINT> locationButton(const Capture& image, int dpi)
{
    const int x = MulDiv(20, dpi, 96);
    const int top = MulDiv(64, dpi, 96);
    const int bottom = std::min(image.height, MulDiv(520, dpi, 96));
    if (x + 1 >= image.width)
        return std::nullopt;
    int runStart = top;
    for (int y = top; y < bottom; ++y) {
        const DWORD pixel = image.at(x, y);
        const int red = static_cast<int>((pixel >> 16) & 0xFF);
        const int green = static_cast<int>((pixel >> 8) & 0xFF);
        const int blue = static_cast<int>(pixel & 0xFF);
        const bool grey = std::max({red, green, blue}) - std::min({red, green, blue}) < 60;
        const bool outline
            = grey && std::abs(luminance(pixel) - luminance(image.at(MulDiv(8, dpi, 96), y))) > 30;
        if (outline)
            continue;
        if (y - runStart >= MulDiv(8, dpi, 96))
            return POINT{MulDiv(60, dpi, 96), (runStart + y) / 2};
        runStart = y + 1;
    }
    return std::nullopt;
}

// Light or dark, from the background at the left edge below the title bar.
std::string backgroundTheme(const Capture& image, int dpi)
{
    const int level = luminance(image.at(MulDiv(8, dpi, 96), MulDiv(300, dpi, 96)));
    return level > 160 ? "light" : level < 100 ? "dark" : "neither (luminance " + std::to_string(level) + ")";
}

// The three header buttons, by the distance of their centres from the
// client area's right edge, in logical pixels; their centres lie 32 below
// its top.
constexpr struct {
    const char* name;
    int fromRight;
} headerButtons[]{{"theme", 108}, {"language", 68}, {"menu", 28}};

// Pixels that differ from the unfocused window on the focus ring's circle
// around a header button (2 to 5 pixels outside its 40-pixel circle), above
// and below it: the buttons sit side by side, and beside a button its
// neighbour's ring crosses the circle.
int ringPixels(const Capture& now, const Capture& unfocused, int fromRight, int dpi)
{
    const double centreX = now.width - MulDiv(fromRight, dpi, 96);
    const double centreY = MulDiv(32, dpi, 96);
    const double pi = 3.14159265358979;
    int differing = 0;
    for (const double radius : {23.0, 24.0}) {
        // From 45 to 135 degrees, and from 225 to 315.
        for (const double arc : {0.0, pi}) {
            for (int step = 0; step <= 16; ++step) {
                const double angle = arc + pi / 4 + step * pi / 32;
                const int x = static_cast<int>(centreX + radius * dpi / 96 * std::cos(angle));
                const int y = static_cast<int>(centreY + radius * dpi / 96 * std::sin(angle));
                if (x >= 0 && y >= 0 && x < now.width && y < now.height
                    && distance(now.at(x, y), unfocused.at(x, y)) > 30)
                    ++differing;
            }
        }
    }
    return differing;
}

// Pixels of the footer's left part that differ from the unfocused window.
int footerPixels(const Capture& now, const Capture& unfocused, int dpi)
{
    int differing = 0;
    for (int y = now.height - MulDiv(30, dpi, 96); y < now.height; ++y)
        for (int x = 0; x < std::min(now.width, MulDiv(300, dpi, 96)); ++x)
            if (distance(now.at(x, y), unfocused.at(x, y)) > 30)
                ++differing;
    return differing;
}

// The process's visible top-level windows: its main window, and a menu
// while one is open.
int visibleWindows(DWORD processId)
{
    struct Count {
        DWORD processId;
        int windows;
    } counted{processId, 0};
    EnumWindows(
        [](HWND candidate, LPARAM parameter) -> BOOL {
            auto* count = reinterpret_cast<Count*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(candidate, &owner);
            if (owner == count->processId && IsWindowVisible(candidate))
                ++count->windows;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&counted));
    return counted.windows;
}

// With the theme button focused from the keyboard: the focus ring goes with
// Tab from button to button, past the signal and the graph, on to the footer
// link, and back round to the theme button; Return opens the focused language menu and Escape closes it.
void checkKeyboardFocus(HWND window, int dpi, const Capture& unfocused)
{
    const auto focusIsOn = [&](int focused, std::string& seen) {
        const Capture now = capture(window);
        seen.clear();
        bool only = true;
        for (int i = 0; i < 3; ++i) {
            const int ring = ringPixels(now, unfocused, headerButtons[i].fromRight, dpi);
            seen
                += std::string(seen.empty() ? "" : ", ") + headerButtons[i].name + " " + std::to_string(ring);
            only = only && (i == focused ? ring >= 30 : ring == 0);
        }
        const int footer = footerPixels(now, unfocused, dpi);
        seen += ", footer " + std::to_string(footer);
        return only && (focused == 3 ? footer > 100 : footer == 0);
    };
    // The signal and the graph are stops of their own between the title bar
    // and the footer; on them no frame control shows a ring (-1).
    struct Stop {
        const char* name;
        int focused;
    };
    const Stop stops[]{{"the theme button", 0}, {"the language menu", 1}, {"the overflow menu", 2},
        {"the signal, none of the frame's controls", -1}, {"the graph, none of the frame's controls", -1},
        {"the footer link", 3}, {"the theme button again", 0}};
    for (int stop = 0; stop < 7; ++stop) {
        if (stop > 0)
            pressKey(VK_TAB);
        std::string seen;
        const bool shown = waitFor(2000, [&] { return focusIsOn(stops[stop].focused, seen); });
        if (!shown)
            save(capture(window), L"probe-focus-" + std::to_wstring(stop));
        check(shown,
            std::string("Tab: the focus ring is on ") + stops[stop].name + " alone (ring pixels: " + seen + ")");
    }

    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    const int before = visibleWindows(processId);
    pressKey(VK_TAB);
    pressKey(VK_RETURN);
    check(waitFor(3000, [&] { return visibleWindows(processId) > before; }),
        "Return on the focused language button opens its menu");
    pressKey(VK_ESCAPE);
    check(waitFor(3000, [&] { return visibleWindows(processId) == before; }), "Escape closes the menu");
}

enum class Scenario { full, run, shot };

void runScenario(
    const Program& program, Scenario scenario, const std::wstring& shotName, const Expectations& expectations)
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
    // 100 %, scaled with the monitor's DPI; on a screen without room for
    // that, made smaller with the same proportions until it fits the work
    // area (the screen without the taskbar).
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    if (expectations.dpi != 0)
        check(dpi == expectations.dpi,
            "the screen is at " + std::to_string(expectations.dpi) + " DPI (got " + std::to_string(dpi)
                + ")");
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int workWidth = work.right - work.left;
    const int workHeight = work.bottom - work.top;
    const int expectedWidth = MulDiv(1100, dpi, 96);
    const int expectedHeight = MulDiv(760, dpi, 96);
    const bool roomEnough = expectedWidth <= workWidth && expectedHeight <= workHeight;
    RECT bounds{};
    const bool sized = waitFor(5000, [&] {
        GetWindowRect(window, &bounds);
        const int width = bounds.right - bounds.left;
        const int height = bounds.bottom - bounds.top;
        if (roomEnough)
            return width == expectedWidth && height == expectedHeight;
        return width <= workWidth && height <= workHeight && (width == workWidth || height == workHeight)
            && std::abs(width * 760 - height * 1100) <= 2 * 1100;
    });
    check(sized,
        "the window is " + std::to_string(expectedWidth) + " x " + std::to_string(expectedHeight) + " at "
            + std::to_string(dpi) + " DPI"
            + (roomEnough ? "" : ", fitted into the work area with its proportions") + " (got "
            + std::to_string(bounds.right - bounds.left) + " x " + std::to_string(bounds.bottom - bounds.top)
            + " in a work area of " + std::to_string(workWidth) + " x " + std::to_string(workHeight) + ")");
    check(bounds.left >= work.left && bounds.top >= work.top && bounds.right <= work.right
            && bounds.bottom <= work.bottom,
        "the window's frame, title bar included, lies inside the work area");
    const int dx = (bounds.left - work.left) - (work.right - bounds.right);
    const int dy = (bounds.top - work.top) - (work.bottom - bounds.bottom);
    check(std::abs(dx) <= 2 && std::abs(dy) <= 2,
        "the window is centred on the work area (offsets " + std::to_string(dx) + ", " + std::to_string(dy)
            + ")");

    if (expectations.errorShown) {
        Capture panel;
        const bool error = waitFor(15000, [&] {
            panel = statusPanel(capture(window), dpi);
            return errorColouredPixels(panel) > 20;
        });
        if (!error)
            save(panel, L"probe-error-panel");
        check(error, "the status panel shows an error text");
    }
    if (expectations.graphEmpty) {
        // Two polls' time: a signal would have drawn by then.
        Sleep(2500);
        const double fill = graphFill(capture(window));
        check(fill < 0.05, "the graph stays empty (fill " + std::to_string(fill) + ")");
    } else {
        // The bound only keeps a broken run from hanging: how soon the first
        // polls land depends on how busy the machine is, not on the program.
        check(awaitGraph(window, 20000, L"probe-graph"), "the graph fills once the polls come in");
    }
    if (full) {
        // Right after start, before any click (the application has focused
        // its window by now): the keys reach the content, and Tab moves to
        // the theme button first (following the system -> light).
        const Capture unfocused = capture(window);
        pressKey(VK_TAB);
        pressKey(VK_SPACE);
        check(waitFor(3000, [] { return settingsHave("themeMode", "light"); }),
            "right after start, Tab and Space press the theme button and \"light\" is stored");
        checkKeyboardFocus(window, dpi, unfocused);
    }

    if (!expectations.theme.empty()) {
        // A busy machine may show the window a moment before its content.
        std::string seen;
        const bool themed = waitFor(3000, [&] {
            seen = backgroundTheme(capture(window), dpi);
            return seen == expectations.theme;
        });
        check(themed, "the window is " + expectations.theme + " (got " + seen + ")");
    }
    if (!expectations.locale.empty())
        check(waitFor(3000, [&] { return settingsHave("locale", expectations.locale); }),
            "the program runs in and stores the language \"" + expectations.locale + "\"");
    if (!expectations.savePanel.empty() || !expectations.samePanel.empty()) {
        // No hover highlight where an earlier run left the pointer.
        SetCursorPos(0, 0);
        // A busy machine may bring the first report late: the panel counts
        // once it has stopped changing.
        Capture panel = statusPanel(capture(window), dpi);
        waitFor(10000, [&] {
            Sleep(1000);
            const Capture later = statusPanel(capture(window), dpi);
            const bool settled = differingPixels(panel, later) == 0;
            panel = later;
            return settled;
        });
        if (!expectations.savePanel.empty())
            save(panel, expectations.savePanel);
        if (!expectations.samePanel.empty()) {
            const Capture reference = load(expectations.samePanel);
            int differing = differingPixels(panel, reference);
            if (differing != 0 && !waitFor(10000, [&] {
                    panel = statusPanel(capture(window), dpi);
                    differing = differingPixels(panel, reference);
                    return differing == 0;
                }))
                save(panel, L"probe-panel-" + expectations.samePanel);
            check(differing == 0,
                "the status panel shows the same as in "
                    + std::string(expectations.samePanel.begin(), expectations.samePanel.end()) + " ("
                    + std::to_string(differing) + " pixels differ)");
        }
    }
    if (scenario == Scenario::shot) {
        SetCursorPos(0, 0);
        Sleep(2500);
        save(capture(window), shotName);
    }
    if (expectations.locationButton) {
        std::optional<POINT> button;
        const bool buttonShown = waitFor(15000, [&] {
            const Capture image = capture(window);
            button = locationButton(image, dpi);
            return button && errorColouredPixels(image) > 20;
        });
        if (!buttonShown)
            save(capture(window), L"probe-location-panel");
        check(buttonShown, "the status panel shows the location message in red and its button");
        if (buttonShown) {
            clickAt(window, *button);
            const std::string wanted = "Could not open \"ms-settings:privacy-location\"";
            const bool opened
                = waitFor(5000, [&] { return errorOutput().find(wanted) != std::string::npos; });
            check(opened,
                "the button has ShellExecuteW open ms-settings:privacy-location (got \"" + errorOutput()
                    + "\")");
        }
    }
    if (expectations.linkFails) {
        RECT client{};
        GetClientRect(window, &client);
        clickAt(window, POINT{MulDiv(100, dpi, 96), client.bottom - MulDiv(12, dpi, 96)});
        const bool reported
            = waitFor(5000, [] { return errorOutput().find("Could not open \"") != std::string::npos; });
        check(reported, "a link that cannot open says so on standard error (got \"" + errorOutput() + "\")");
    }

    if (full) {
        SetForegroundWindow(window);
        Sleep(300);
        const int lightLuminance = luminance(capture(window).at(8, 140));
        // Light (from the keyboard above) -> dark.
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
        check(awaitGraph(window, 20000, L"probe-graph-after"), "the graph is still drawn after the changes");
        Sleep(500);
    }
    Sleep(static_cast<DWORD>(expectations.holdSeconds) * 1000);
    closeAndCheckExit(window, program, expectations.closeWithinMs);
}

// A program that cannot start its view: it ends by itself with exit code 1
// and the host's one message, and never shows a window.
void runFailingStart(const Program& program)
{
    bool windowSeen = false;
    const bool ended = waitFor(15000, [&] {
        const HWND window = mainWindow(program);
        windowSeen = windowSeen || (window != nullptr && IsWindowVisible(window));
        return WaitForSingleObject(program.info.hProcess, 0) == WAIT_OBJECT_0;
    });
    DWORD code = 259;
    GetExitCodeProcess(program.info.hProcess, &code);
    check(ended && code == 1,
        "the program ends with exit code 1 (got "
            + (ended ? std::to_string(code) : std::string("still running")) + ")");
    const std::string text = errorOutput();
    check(text.find("Failed to create view controller.") != std::string::npos,
        "\"Failed to create view controller.\" is on standard error (got \"" + text + "\")");
    check(!windowSeen, "no window is shown");
}

std::wstring fromUtf8(const std::string& text)
{
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(std::max(units, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
    return wide;
}

std::string toUtf8(const std::wstring& text)
{
    const int bytes = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(std::max(bytes, 0)), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

// The visible message box (a dialog of the standard class) of the process,
// if it shows one.
HWND messageBoxOf(DWORD processId)
{
    struct BoxSearch {
        DWORD processId;
        HWND found;
    } boxSearch{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<BoxSearch*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[16]{};
            GetClassNameW(window, name, 16);
            if (owner == search->processId && std::wstring(name) == L"#32770" && IsWindowVisible(window)) {
                search->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxSearch));
    return boxSearch.found;
}

// The longest text among the box's static controls: its message.
std::wstring messageText(HWND box)
{
    std::wstring message;
    EnumChildWindows(
        box,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t name[16]{};
            GetClassNameW(child, name, 16);
            if (_wcsicmp(name, L"Static") == 0) {
                wchar_t text[512]{};
                GetWindowTextW(child, text, 512);
                auto* longest = reinterpret_cast<std::wstring*>(data);
                if (std::wcslen(text) > longest->size())
                    *longest = text;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&message));
    return message;
}

void runRefusal(const std::wstring& installer, const std::wstring& arguments, const std::wstring& textFile)
{
    std::ifstream in{std::filesystem::path(textFile), std::ios::binary};
    std::ostringstream read;
    read << in.rdbuf();
    std::string expected = read.str();
    while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r'))
        expected.pop_back();

    std::wstring commandLine = L"\"" + installer + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(installer.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &process)) {
        check(false, "the installer starts");
        return;
    }
    HWND box = nullptr;
    check(waitFor(30000, [&] { return (box = messageBoxOf(process.dwProcessId)) != nullptr; }),
        "it shows a message while the program runs");
    if (box != nullptr) {
        const std::wstring text = messageText(box);
        check(
            text == fromUtf8(expected), "the message is \"" + expected + "\" (got \"" + toUtf8(text) + "\")");
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    }
    DWORD code = 259;
    const bool ended = WaitForSingleObject(process.hProcess, 15000) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(process.hProcess, 99);
    GetExitCodeProcess(process.hProcess, &code);
    check(ended && code == 2, "Cancel ends it with exit code 2 (got " + std::to_string(code) + ")");
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc >= 3 ? argv[1] : L"";
    const int firstExpectation = mode == L"shot" ? 4 : mode == L"refusal" ? argc : 3;
    bool known = (mode == L"full" && argc == 3) || (mode == L"fail" && argc == 3) || mode == L"run"
        || (mode == L"shot" && argc >= 4) || (mode == L"refusal" && argc == 5);
    Expectations expectations;
    for (int i = firstExpectation; known && i < argc; ++i)
        known = parseExpectation(argv[i], expectations);
    if (!known) {
        std::fprintf(stderr,
            "usage: product_probe full|fail <korvane.exe> | run <korvane.exe> [expectation...] | shot "
            "<korvane.exe> <name> [expectation...] | refusal <setup.exe> <arguments> <text file>\n");
        return 2;
    }
    if (mode == L"refusal") {
        runRefusal(argv[2], argv[3], argv[4]);
        std::printf("%d passed, %d failed\n", passed, failed);
        return failed == 0 ? 0 : 1;
    }
    // Physical pixels, whatever the DPI.
    SetProcessDPIAware();
    std::printf("note: OEM code page %u\n", GetOEMCP());
    Program program;
    if (!start(argv[2], program)) {
        check(false, "the program starts");
    } else {
        if (mode == L"fail") {
            runFailingStart(program);
        } else {
            const Scenario scenario = mode == L"full" ? Scenario::full
                : mode == L"run"                      ? Scenario::run
                                                      : Scenario::shot;
            runScenario(program, scenario, mode == L"shot" ? argv[3] : L"", expectations);
        }
        stop(program);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
