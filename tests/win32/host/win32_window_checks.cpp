/*
 * Drives Win32Window through real native windows on the test's own thread and reads the results
 * back from the system: frame rectangles, focus, class registration and posted quit messages.
 * RecordingWindow stands in for a concrete window and counts the hook calls, so a test can see
 * both the native effect and the notification. The tests share process and thread state, namely
 * the registered class, the live window count, the input focus and the message queue. Each
 * therefore has to let its windows go before the next one starts.
 */
#include "engine_log.h"
#include "support/check.h"
#include "win32_window.h"

#include <memory>

namespace {

// Records the hooks; AfterCreate's answer is chosen by the test.
class RecordingWindow : public Win32Window {
public:
    bool afterCreateResult = true;
    int afterCreateCalls = 0;
    // Tests compare this with a reading taken after Open instead of a fixed number, so it does not
    // matter how often the hook runs during one teardown.
    int beforeDestroyCalls = 0;

    using Win32Window::HandleMessage;

protected:
    bool AfterCreate() override
    {
        // Counted before the answer is given, so a refused creation shows up as one call too.
        ++afterCreateCalls;
        return afterCreateResult;
    }
    void BeforeDestroy() override { ++beforeDestroyCalls; }
};

// The whole frame in screen coordinates, borders and caption included; all zeros if the handle is
// not a window.
RECT outerRect(HWND window)
{
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

bool classRegistered()
{
    // Looks the class up by name under this executable's module, the instance it has to be
    // registered with to be found here.
    WNDCLASSW description{};
    return GetClassInfoW(GetModuleHandleW(nullptr), Win32Window::className, &description) != FALSE;
}

// A top-level window of this thread that can take the focus away.
HWND otherFocusableWindow()
{
    // SetFocus works only on windows of the calling thread, hence a window made here. The caller
    // destroys it.
    return CreateWindowExW(0, L"STATIC", L"elsewhere", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
        GetModuleHandleW(nullptr), nullptr);
}

// The content's rectangle, in the window's client coordinates, is the
// whole client area.
bool contentCoversClientArea(const Win32Window& window, HWND content)
{
    RECT child{};
    GetWindowRect(content, &child);
    // A null source window means screen coordinates. The RECT is passed as two POINTs, its top
    // left and bottom right corners, so the count is 2.
    MapWindowPoints(nullptr, window.NativeWindow(), reinterpret_cast<POINT*>(&child), 2);
    const RECT client = window.ClientBounds();
    // Two empty rectangles would also be equal, so the client area must have a real width and
    // height as well.
    return EqualRect(&child, &client) != FALSE && client.right > client.left && client.bottom > client.top;
}

// Takes a pending quit message off this thread's queue without waiting. The code is written only
// when there was one, and removing it keeps it from being seen by a later check.
bool quitPosted(WPARAM* code)
{
    MSG message;
    if (!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        return false;
    *code = message.wParam;
    return true;
}

} // namespace

TEST_CASE(creationRectangleScalesWithTheMonitorDpi)
{
    struct Case {
        int dpi;
        RECT expected;
    };
    // Position and size both scale by dpi / 96 and lose their fraction: at 120, 10 becomes 12.5
    // and then 12, while 1280 becomes 1600; at 168, 10 becomes 17.5 and then 17.
    const Case cases[]{
        {96, {10, 10, 10 + 1280, 10 + 720}},
        {120, {12, 12, 12 + 1600, 12 + 900}},
        {144, {15, 15, 15 + 1920, 15 + 1080}},
        {168, {17, 17, 17 + 2240, 17 + 1260}},
    };
    for (const Case& c : cases) {
        EngineLog log(L"dpi");
        // Must be set before Open. Locals go in reverse order, so the window is destroyed before
        // the variable and the log are released.
        ScopedEnvironment dpi(L"KORVANE_TEST_ENGINE_DPI", std::to_wstring(c.dpi));
        RecordingWindow window;
        CHECK(window.Open(L"korvane", {10, 10}, {1280, 720}));
        const RECT frame = outerRect(window.NativeWindow());
        CHECK_EQ(frame.left, c.expected.left);
        CHECK_EQ(frame.top, c.expected.top);
        CHECK_EQ(frame.right, c.expected.right);
        CHECK_EQ(frame.bottom, c.expected.bottom);
        CHECK(!IsWindowVisible(window.NativeWindow()));
        // The monitor asked about is the one holding (10, 10).
        const auto line = log.find("monitor-dpi ");
        CHECK(line.has_value());
        if (line)
            CHECK(log.lines()[*line].starts_with("monitor-dpi " + std::to_string(c.dpi) + " monitor=0,0,"));
    }
}

TEST_CASE(classIsRegisteredOnceAndUnregisteredWithTheLastWindow)
{
    // Held by pointer so that each window can be ended at a chosen moment.
    auto first = std::make_unique<RecordingWindow>();
    auto second = std::make_unique<RecordingWindow>();
    CHECK(first->Open(L"one", {10, 10}, {300, 200}));
    CHECK(second->Open(L"two", {20, 20}, {300, 200}));
    CHECK(classRegistered());
    CHECK_EQ(Win32Window::liveWindowCount, 2);
    first.reset();
    // The second window still uses the class, so losing the first must not unregister it.
    CHECK(classRegistered());
    CHECK(IsWindow(second->NativeWindow()));
    second.reset();
    CHECK_EQ(Win32Window::liveWindowCount, 0);
    CHECK(!classRegistered());

    // A new window in the same process registers the class again.
    RecordingWindow third;
    CHECK(third.Open(L"three", {10, 10}, {300, 200}));
    CHECK(classRegistered());
}

TEST_CASE(secondOpenDestroysTheFirstNativeWindow)
{
    RecordingWindow window;
    CHECK(window.Open(L"first", {10, 10}, {300, 200}));
    const HWND first = window.NativeWindow();
    // Read after the first Open, so the later increase can only come from the second one.
    const int before = window.beforeDestroyCalls;
    CHECK(window.Open(L"second", {10, 10}, {300, 200}));
    CHECK(!IsWindow(first));
    CHECK(IsWindow(window.NativeWindow()));
    CHECK(window.NativeWindow() != first);
    CHECK(window.beforeDestroyCalls > before);
}

TEST_CASE(failedAfterCreateFailsOpenAndNothingIsShown)
{
    HWND native = nullptr;
    {
        RecordingWindow window;
        window.afterCreateResult = false;
        CHECK(!window.Open(L"failing", {10, 10}, {300, 200}));
        CHECK_EQ(window.afterCreateCalls, 1);
        // Copied out while the object lives; after the scope only this handle can show that the
        // destructor left no native window behind.
        native = window.NativeWindow();
        CHECK(!IsWindowVisible(native));
    }
    CHECK(!IsWindow(native));
}

TEST_CASE(destroyEndsTheMessageLoopOnlyWhenAsked)
{
    // Starts at a value no check expects, so the 0 compared below must have come from the quit
    // message.
    WPARAM code = 99;
    {
        RecordingWindow window;
        CHECK(window.Open(L"quiet", {10, 10}, {300, 200}));
        const int before = window.beforeDestroyCalls;
        DestroyWindow(window.NativeWindow());
        // The window was destroyed from outside through the system call, and the object must still
        // notice and drop its handle.
        CHECK(window.NativeWindow() == nullptr);
        CHECK(window.beforeDestroyCalls > before);
        CHECK(!quitPosted(&code));
    }
    {
        RecordingWindow window;
        CHECK(window.Open(L"exiting", {10, 10}, {300, 200}));
        window.SetExitOnDestroy(true);
        DestroyWindow(window.NativeWindow());
        CHECK(quitPosted(&code));
        CHECK_EQ(code, WPARAM{0});
    }
}

TEST_CASE(contentFillsTheClientAreaAndFollowsResizes)
{
    RecordingWindow window;
    CHECK(window.Open(L"content", {10, 10}, {400, 300}));
    const HWND elsewhere = otherFocusableWindow();
    // Without content, an activation leaves the focus where it is.
    SetFocus(elsewhere);
    CHECK_EQ(window.HandleMessage(window.NativeWindow(), WM_ACTIVATE, WA_ACTIVE, 0), 0);
    CHECK(GetFocus() == elsewhere);
    SetWindowPos(window.NativeWindow(), nullptr, 0, 0, 420, 320, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Starts as a small child at (5, 7) under the message-only parent, so the checks pass only if
    // attaching really reparents, moves and enlarges it.
    const HWND content = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 5, 7, 10, 10, HWND_MESSAGE,
        nullptr, GetModuleHandleW(nullptr), nullptr);
    window.AttachContent(content);
    CHECK(GetParent(content) == window.NativeWindow());
    CHECK(GetFocus() == content);
    CHECK(contentCoversClientArea(window, content));

    // SetWindowPos delivers its size messages to a window of this thread before returning, so the
    // content can be checked without running a message loop.
    SetWindowPos(window.NativeWindow(), nullptr, 0, 0, 640, 480, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CHECK(contentCoversClientArea(window, content));
    DestroyWindow(elsewhere);
}

TEST_CASE(focusOnTheWindowEndsOnItsContent)
{
    RecordingWindow window;
    CHECK(window.Open(L"focus", {10, 10}, {400, 300}));
    const HWND content = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, HWND_MESSAGE,
        nullptr, GetModuleHandleW(nullptr), nullptr);
    window.AttachContent(content);
    const HWND elsewhere = otherFocusableWindow();

    // Activation gives the keys to the content.
    SetFocus(elsewhere);
    CHECK_EQ(window.HandleMessage(window.NativeWindow(), WM_ACTIVATE, WA_ACTIVE, 0), 0);
    CHECK(GetFocus() == content);

    // So does focusing the window itself, hidden or shown, whichever comes
    // first: an already active window gets no further activation.
    SetFocus(window.NativeWindow());
    CHECK(GetFocus() == content);
    window.Reveal();
    SetFocus(window.NativeWindow());
    CHECK(GetFocus() == content);
    // Keyboard focus sits on the child while the active window remains its top-level parent.
    CHECK(GetActiveWindow() == window.NativeWindow());
    DestroyWindow(elsewhere);
}

TEST_CASE(dpiChangeTakesTheSuggestedRectangle)
{
    RecordingWindow window;
    CHECK(window.Open(L"dpi change", {10, 10}, {400, 300}));
    // Differs from the opened window in position and size. The rectangle must be used as it is:
    // scaling 400 x 300 by 144 / 96 would give 600 x 450, not 900 x 600.
    RECT suggested{100, 120, 100 + 900, 120 + 600};
    CHECK_EQ(SendMessageW(window.NativeWindow(), WM_DPICHANGED, MAKEWPARAM(144, 144),
                 reinterpret_cast<LPARAM>(&suggested)),
        0);
    const RECT frame = outerRect(window.NativeWindow());
    CHECK_EQ(frame.left, 100L);
    CHECK_EQ(frame.top, 120L);
    CHECK_EQ(frame.right, 1000L);
    CHECK_EQ(frame.bottom, 720L);
}

TEST_CASE(titleBarFollowsTheAppTheme)
{
    const std::wstring key = L"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    struct Case {
        const char* name;
        std::wstring value; // reg.exe arguments after the value name; empty: no value
        std::optional<BOOL> dark;
    };
    // Only a number counts: 0 means dark and any other light, so 5 gives FALSE. A string or an
    // absent value gives no answer at all, which differs from FALSE.
    const Case cases[]{
        {"light apps", L"/t REG_DWORD /d 1", FALSE},
        {"dark apps", L"/t REG_DWORD /d 0", TRUE},
        {"any other number", L"/t REG_DWORD /d 5", FALSE},
        {"a string is ignored", L"/t REG_SZ /d 0", std::nullopt},
        {"missing value", L"", std::nullopt},
    };
    for (const Case& c : cases) {
        // Clears what the previous case wrote. The exit code is ignored because deleting an absent
        // value fails.
        runSystemProgram(L"reg.exe", L"delete " + key + L" /v AppsUseLightTheme /f");
        if (!c.value.empty())
            CHECK_EQ(
                runSystemProgram(L"reg.exe", L"add " + key + L" /v AppsUseLightTheme " + c.value + L" /f"),
                0);
        if (Win32Window::TitleBarDarkMode() != c.dark)
            check::fail(__FILE__, __LINE__, c.name);
    }
    runSystemProgram(L"reg.exe", L"delete " + key + L" /v AppsUseLightTheme /f");
}
