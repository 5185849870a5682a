#include "engine_log.h"
#include "support/check.h"
#include "view_host_window.h"

#include <memory>

namespace {

EngineProject testProject()
{
    EngineProject project = engineProjectFor(L"data");
    project.entryArguments = {"first", "second"};
    return project;
}

HWND viewWindowOf(HWND host)
{
    return FindWindowExW(host, nullptr, L"KorvaneTestEngineView", nullptr);
}

// The lines of the log in the given order, each found after the previous one.
bool inOrder(const EngineLog& log, const std::vector<std::string>& expected)
{
    const auto lines = log.lines();
    size_t at = 0;
    for (const std::string& line : expected) {
        while (at < lines.size() && lines[at] != line)
            ++at;
        if (at == lines.size())
            return false;
        ++at;
    }
    return true;
}

size_t messageLinesBefore(const EngineLog& log, const std::string& marker)
{
    size_t count = 0;
    for (const std::string& line : log.lines()) {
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
    CHECK(client.right - client.left < 1920);
    CHECK(inOrder(log,
        {
            "create-engine assets=data\\assets icu=data\\icudtl.dat app=data\\app.so entry=[] argc=2 "
            "argv=set settings=0,0",
            "create-view-controller " + size,
            "registrar ScreenInfoPlugin",
            "method-handler ScreenInfoPlugin screen_info",
            "registrar WindowManagerPlugin",
            "method-handler WindowManagerPlugin window_manager",
            "set-next-frame-callback",
            "force-redraw",
        }));
    // Messages of the window's creation reach the host's base handler only.
    CHECK_EQ(messageLinesBefore(log, "create-view-controller"), size_t{0});

    const HWND view = viewWindowOf(window.NativeWindow());
    CHECK(view != nullptr);
    RECT viewRect{};
    GetClientRect(view, &viewRect);
    CHECK_EQ(viewRect.right, client.right - client.left);
    CHECK_EQ(viewRect.bottom, client.bottom - client.top);
    CHECK(GetFocus() == view);
}

TEST_CASE(windowStaysHiddenUntilTheFirstFrameAndIsRevealedOnce)
{
    EngineLog log(L"reveal");
    ScopedEnvironment late(L"KORVANE_TEST_ENGINE_FIRST_FRAME_MS", L"600");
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
    CHECK(IsWindow(window.NativeWindow()));
    CHECK_EQ(log.count("message 0x0010 handled"), 1);
    CHECK_EQ(log.count("destroy-view-controller"), 0);
}

TEST_CASE(unhandledCloseShutsTheEngineDownDuringDestroy)
{
    EngineLog log(L"close");
    ViewHostWindow window(testProject());
    CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
    const HWND native = window.NativeWindow();
    SendMessageW(native, WM_CLOSE, 0, 0);
    CHECK(!IsWindow(native));
    CHECK(inOrder(log, {"message 0x0010", "message 0x0002", "destroy-view-controller"}));
    // Nothing reaches the engine once it is shut down.
    const auto lines = log.lines();
    CHECK(!lines.empty() && lines.back() == "destroy-view-controller");
}

TEST_CASE(fontChangeReloadsFontsOnceUnlessTheEngineHandledIt)
{
    {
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
        CHECK_EQ(log.count("reload-fonts"), 0);
    }
}

TEST_CASE(windowManagerPluginEnforcesTheMinimumSizeThroughTheHook)
{
    EngineLog log(L"minimum");
    ScopedEnvironment minimum(L"KORVANE_TEST_MINIMUM_SIZE", L"680x480");
    ViewHostWindow window(testProject());
    CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
    SetWindowPos(window.NativeWindow(), nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT frame{};
    GetWindowRect(window.NativeWindow(), &frame);
    CHECK_EQ(frame.right - frame.left, 680L);
    CHECK_EQ(frame.bottom - frame.top, 480L);
    CHECK(log.count("message 0x0024 handled-by-plugin") >= 1);
}

TEST_CASE(failedViewControllerFailsOpenWithoutShowingAnything)
{
    EngineLog log(L"failing");
    ScopedEnvironment fail(L"KORVANE_TEST_ENGINE_FAIL_VIEW", L"1");
    HWND native = nullptr;
    {
        ViewHostWindow window(testProject());
        CHECK(!window.Open(L"korvane", {10, 10}, {1280, 720}));
        native = window.NativeWindow();
        CHECK(!IsWindowVisible(native));
    }
    CHECK(!IsWindow(native));
    CHECK(!log.find("registrar").has_value());
    CHECK(!log.find("set-next-frame-callback").has_value());
}
