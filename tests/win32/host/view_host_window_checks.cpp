/*
 * Opens ViewHostWindow in the test's own process and judges it by the state of the native window
 * and by the lines the test engine logs. Each test creates its EngineLog, and any environment
 * setting that steers the engine, before the window, so that both are in place when the engine
 * starts. Messages sent directly have taken effect when the call returns; frames arrive later and
 * need the test to pump messages on this thread, which owns the window.
 */
#include "engine_log.h"
#include "support/check.h"
#include "view_host_window.h"

#include <cstdlib>
#include <memory>

// Plays the application's part by calling a plugin method over a channel, with its arguments as
// JSON. A nonzero result does not mean the method succeeded: a call answered with an error returns
// nonzero too, so the reply itself has to be read from the log.
extern "C" __declspec(dllimport) int KorvaneTestEngineInvoke(
    const char* channel, const char* method, const char* argumentsJson);

namespace {

EngineProject testProject()
{
    EngineProject project = engineProjectFor(L"data");
    // Two arguments, so that the engine's log must show argc=2 and argv=set.
    project.entryArguments = {"first", "second"};
    return project;
}

HWND viewWindowOf(HWND host)
{
    // Searches direct children only and gives null when the engine's view is not there.
    return FindWindowExW(host, nullptr, L"KorvaneTestEngineView", nullptr);
}

// The lines of the log in the given order, each found after the previous one.
bool inOrder(const EngineLog& log, const std::vector<std::string>& expected)
{
    const auto lines = log.lines();
    size_t at = 0;
    for (const std::string& line : expected) {
        // Skips unrelated lines in between. The whole line must match, so "message 0x0010 handled"
        // does not pass for "message 0x0010".
        while (at < lines.size() && lines[at] != line)
            ++at;
        if (at == lines.size())
            return false;
        // Steps past the match, so a line expected twice must also appear twice.
        ++at;
    }
    return true;
}

// Counts up to the first line that starts with the marker; if there is none, the messages of the
// whole log are counted.
size_t messageLinesBefore(const EngineLog& log, const std::string& marker)
{
    size_t count = 0;
    for (const std::string& line : log.lines()) {
        // A prefix is enough because the marker's line may go on, as create-view-controller does
        // with the size.
        if (line.starts_with(marker))
            break;
        if (line.starts_with("message "))
            ++count;
    }
    return count;
}

} // namespace

TEST_CASE(engineStartsInTheClientAreaWithPluginsRegisteredInOrder)
{
    EngineLog log(L"start");
    ScopedEnvironment dpi(L"KORVANE_TEST_ENGINE_DPI", L"144");
    ViewHostWindow window(testProject());
    CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
    const RECT client = window.ClientBounds();
    const std::string size
        = std::to_string(client.right - client.left) + "x" + std::to_string(client.bottom - client.top);
    // At 144 DPI the scale is 144 / 96 = 1.5, so 1280 becomes an outer width of 1920. The client
    // area must be narrower by the window's borders.
    CHECK(client.right - client.left < 1920);
    CHECK(inOrder(log,
        {
            "create-engine assets=data\\assets icu=data\\icudtl.dat app=data\\app.so entry=[] argc=2 "
            "argv=set settings=0,0",
            "create-view-controller " + size,
            "registrar screen_info",
            "registrar window_manager",
            "method-handler window_manager window_manager",
            "top-level-delegate window_manager",
            "set-next-frame-callback",
            "force-redraw",
        }));
    // Messages of the window's creation reach the host's base handler only.
    CHECK_EQ(messageLinesBefore(log, "create-view-controller"), size_t{0});

    const HWND view = viewWindowOf(window.NativeWindow());
    CHECK(view != nullptr);
    RECT viewRect{};
    GetClientRect(view, &viewRect);
    // A client rectangle starts at 0, so right and bottom are the view's width and height.
    CHECK_EQ(viewRect.right, client.right - client.left);
    CHECK_EQ(viewRect.bottom, client.bottom - client.top);
    CHECK(GetFocus() == view);
}

TEST_CASE(windowStaysHiddenUntilTheFirstFrameAndIsRevealedOnce)
{
    EngineLog log(L"reveal");
    // Delays the first frame by 1500 ms, well beyond the 300 ms pumped below, so the hidden state
    // can be observed while messages are already being handled.
    ScopedEnvironment late(L"KORVANE_TEST_ENGINE_FIRST_FRAME_MS", L"1500");
    ViewHostWindow window(testProject());
    CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
    const HWND native = window.NativeWindow();
    CHECK(!IsWindowVisible(native));
    pumpFor(300);
    CHECK(!IsWindowVisible(native));
    CHECK(!log.find("frame 1").has_value());

    CHECK(pumpUntil([&] { return log.find("next-frame-callback").has_value(); }, 5000));
    CHECK(IsWindowVisible(native));

    // Later frames do not show a window that was hidden again.
    ShowWindow(native, SW_HIDE);
    // Waiting for the fifth frame gives a repeated reveal several chances to show itself.
    CHECK(pumpUntil([&] { return log.find("frame 5").has_value(); }, 5000));
    CHECK(!IsWindowVisible(native));
    CHECK_EQ(log.count("set-next-frame-callback"), 1);
    CHECK_EQ(log.count("next-frame-callback"), 1);
}

TEST_CASE(engineSeesTopLevelMessagesFirst)
{
    EngineLog log(L"handled-close");
    ScopedEnvironment handled(L"KORVANE_TEST_ENGINE_HANDLE_MESSAGE", std::to_wstring(WM_CLOSE));
    ViewHostWindow window(testProject());
    CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
    SendMessageW(window.NativeWindow(), WM_CLOSE, 0, 0);
    // Default handling of WM_CLOSE would have destroyed the window, so its survival shows that the
    // engine's answer ended the handling.
    CHECK(IsWindow(window.NativeWindow()));
    CHECK_EQ(log.count("message 0x0010 handled"), 1);
    CHECK_EQ(log.count("destroy-view-controller"), 0);
}

TEST_CASE(unhandledCloseShutsTheEngineDownDuringDestroy)
{
    EngineLog log(L"close");
    ViewHostWindow window(testProject());
    CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
    // Kept from before the close, because the check afterwards needs the handle of a window that
    // no longer exists.
    const HWND native = window.NativeWindow();
    SendMessageW(native, WM_CLOSE, 0, 0);
    CHECK(!IsWindow(native));
    // WM_CLOSE (0x0010) and then WM_DESTROY (0x0002) still reach the engine before it is shut
    // down.
    CHECK(inOrder(log, {"message 0x0010", "message 0x0002", "destroy-view-controller"}));
    // Nothing reaches the engine once it is shut down.
    const auto lines = log.lines();
    CHECK(!lines.empty() && lines.back() == "destroy-view-controller");
}

TEST_CASE(fontChangeReloadsFontsOnceUnlessTheEngineHandledIt)
{
    {
        // Each case has its own block, so the first window and log are gone before the second
        // engine starts with a different setting.
        EngineLog log(L"fonts");
        ViewHostWindow window(testProject());
        CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
        SendMessageW(window.NativeWindow(), WM_FONTCHANGE, 0, 0);
        CHECK_EQ(log.count("reload-fonts"), 1);
        CHECK(inOrder(log, {"message 0x001D", "reload-fonts"}));
    }
    {
        EngineLog log(L"fonts-handled");
        ScopedEnvironment handled(L"KORVANE_TEST_ENGINE_HANDLE_MESSAGE", std::to_wstring(WM_FONTCHANGE));
        ViewHostWindow window(testProject());
        CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
        SendMessageW(window.NativeWindow(), WM_FONTCHANGE, 0, 0);
        CHECK_EQ(log.count("message 0x001D handled"), 1);
        // A message the engine reports as handled must not go on to the host's own font handling.
        CHECK_EQ(log.count("reload-fonts"), 0);
    }
}

TEST_CASE(windowManagerPluginAppliesTheApplicationsOptionsToTheHostWindow)
{
    EngineLog log(L"window-manager");
    ViewHostWindow window(testProject());
    CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
    const HWND native = window.NativeWindow();

    CHECK(KorvaneTestEngineInvoke("window_manager", "ensureInitialized", "null"));
    CHECK(KorvaneTestEngineInvoke("window_manager", "waitUntilReadyToShow",
        R"({"size": {"width": 1100, "height": 760}, "center": true, "minimumSize": {"width": 680, "height": 480},
            "backgroundColor": 0, "skipTaskbar": false, "title": "Korvane", "titleBarStyle": "normal"})"));
    CHECK_EQ(log.count("reply window_manager.waitUntilReadyToShow result=null"), 1);

    RECT frame{};
    GetWindowRect(native, &frame);
    CHECK_EQ(frame.right - frame.left, 1100L);
    CHECK_EQ(frame.bottom - frame.top, 760L);
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is filled in first.
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(native, MONITOR_DEFAULTTONEAREST), &monitor);
    // Centred means equal margins within the work area. One pixel of difference is allowed for an
    // odd remainder: a work area 1921 wide leaves 821, split into 410 and 411.
    CHECK(std::abs((frame.left - monitor.rcWork.left) - (monitor.rcWork.right - frame.right)) <= 1);
    CHECK(std::abs((frame.top - monitor.rcWork.top) - (monitor.rcWork.bottom - frame.bottom)) <= 1);
    wchar_t title[32]{};
    GetWindowTextW(native, title, 32);
    CHECK_EQ(std::wstring(title), std::wstring(L"Korvane"));

    // The minimum holds against later resizing: WM_GETMINMAXINFO reaches the
    // plugin through the engine before the host.
    SetWindowPos(native, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(native, &frame);
    // The 200 by 100 asked for is raised to the minimum of 680 by 480 set earlier.
    CHECK_EQ(frame.right - frame.left, 680L);
    CHECK_EQ(frame.bottom - frame.top, 480L);
    // The system may ask for the size limits more than once, so only a lower bound is checked.
    CHECK(log.count("message 0x0024 handled-by-plugin") >= 1);

    CHECK(KorvaneTestEngineInvoke("window_manager", "show", "null"));
    CHECK(IsWindowVisible(native));
    CHECK(KorvaneTestEngineInvoke("window_manager", "focus", "null"));
    CHECK(GetActiveWindow() == native);

    // A number where an object with width and height belongs must be answered with an error reply;
    // its wording is left open.
    CHECK(KorvaneTestEngineInvoke("window_manager", "waitUntilReadyToShow", R"({"size": 5})"));
    CHECK(log.find("reply window_manager.waitUntilReadyToShow error=").has_value());
}

TEST_CASE(failedViewControllerFailsOpenWithoutShowingAnything)
{
    EngineLog log(L"failing");
    ScopedEnvironment fail(L"KORVANE_TEST_ENGINE_FAIL_VIEW", L"1");
    // Declared outside the block so that the handle can still be tested after the window object is
    // destroyed.
    HWND native = nullptr;
    {
        ViewHostWindow window(testProject());
        CHECK(!window.Open(L"korvane", {10, 10}, {1280, 720}));
        native = window.NativeWindow();
        CHECK(!IsWindowVisible(native));
    }
    // The failed Open must leave no native window behind once its owner is gone.
    CHECK(!IsWindow(native));
    // Registering plugins and asking for the first frame both depend on a working view controller,
    // so neither may appear in the log.
    CHECK(!log.find("registrar").has_value());
    CHECK(!log.find("set-next-frame-callback").has_value());
}
