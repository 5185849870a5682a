// A stand-in for the UI engine with the engine's C interface, for testing the
// host under Wine. It records every call as one line in the file named by
// KORVANE_TEST_ENGINE_LOG and is steered through the environment:
//   KORVANE_TEST_ENGINE_DPI               DPI reported for every monitor (96)
//   KORVANE_TEST_ENGINE_FAIL_VIEW         1: creating the view controller fails
//   KORVANE_TEST_ENGINE_HANDLE_MESSAGE    a top-level message the engine handles (result 0)
//   KORVANE_TEST_ENGINE_FIRST_FRAME_MS    delay before the first frame (10)
//   KORVANE_TEST_ENGINE_LOAD_LIBRARY      a library it asks for by bare name when created,
//                                         as a library of the engine's own would
//   KORVANE_TEST_ENGINE_DESTROY_MS        how long destroying the view controller takes (0),
//                                         as an application's last work when closing does
// After the first frame it presents another one every 50 ms. Tests in the
// same process call a plugin's channel through KorvaneTestEngineInvoke.

#include "quorvel_engine.h"
#include "support/test_environment.h"

#include <windows.h>

#include <objbase.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The engine owns its registrars, so this plain pointer back to it stays valid for a registrar's
// whole life.
struct QuorvelPluginRegistrar_ {
    QuorvelEngine_* engine;
    std::string name;
};

// Lives on the stack of KorvaneTestEngineInvoke, so a handler must answer before it returns and
// must not keep the reference.
struct QuorvelMethodReply_ {
    std::string call;
    bool answered = false;
};

struct QuorvelView_ {
    HWND window = nullptr;
};

struct QuorvelEngine_ {
    // Held by pointer, so a registrar handed to a plugin keeps its address for as long as the
    // engine lives.
    std::map<std::string, std::unique_ptr<QuorvelPluginRegistrar_>> registrars;
    struct Delegate {
        QuorvelTopLevelMessageDelegate function;
        void* userData;
    };
    std::vector<Delegate> delegates;
    struct Channel {
        QuorvelMethodHandler handler;
        void* userData;
    };
    std::map<std::string, Channel> channels;
    QuorvelNextFrameCallback nextFrame = nullptr;
    void* nextFrameData = nullptr;
    // Borrowed from the view controller, and null until one has been created for this engine.
    QuorvelView_* view = nullptr;
    int frames = 0;
};

// Owns the engine and holds the view by value. The engine points back at that view, so the
// controller must stay where it was allocated.
struct QuorvelViewController_ {
    std::unique_ptr<QuorvelEngine_> engine;
    QuorvelView_ view;
};

namespace {

constexpr UINT_PTR frameTimer = 1;

// The engine of the view controller made last, for KorvaneTestEngineInvoke.
QuorvelEngine_* latestEngine = nullptr;
const wchar_t* const viewClassName = L"KorvaneTestEngineView";

// Opens, appends and closes the file for each line, so a test can read a call's record as soon as
// the call returns. Without the log variable nothing is recorded.
void record(const char* format, ...)
{
    const auto path = environmentVariable(L"KORVANE_TEST_ENGINE_LOG");
    if (!path)
        return;
    FILE* file = _wfopen(path->c_str(), L"ab");
    if (file == nullptr)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
    std::fclose(file);
}

std::string hex(const char* text)
{
    std::string out;
    char digits[3];
    for (const char* c = text; *c != '\0'; ++c) {
        // Without the cast a byte such as 0xC3 would be sign-extended where char is signed, print
        // as FFFFFFC3 and be cut to "FF". With it the UTF-8 bytes of U+00E9 give "C3A9".
        std::snprintf(digits, sizeof(digits), "%02X", static_cast<unsigned char>(*c));
        out += digits;
    }
    return out;
}

void presentFrame(QuorvelEngine_* engine)
{
    ++engine->frames;
    record("frame %d", engine->frames);
    if (engine->nextFrame != nullptr) {
        // One-shot: dropped before it runs.
        const QuorvelNextFrameCallback callback = engine->nextFrame;
        void* userData = engine->nextFrameData;
        // Cleared before the call, so a callback that asks for another frame keeps its new
        // request; clearing afterwards would wipe it.
        engine->nextFrame = nullptr;
        engine->nextFrameData = nullptr;
        record("next-frame-callback");
        callback(userData);
    }
    // The same window and timer id replace the running timer, so the first-frame delay gives way
    // to a steady 50 ms.
    SetTimer(engine->view->window, frameTimer, 50, nullptr);
}

LRESULT CALLBACK viewProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_TIMER && wparam == frameTimer) {
        // Frames come from WM_TIMER and so need the host's message loop to run. The user data is
        // still zero for messages sent while the window is being created.
        if (auto* engine = reinterpret_cast<QuorvelEngine_*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
            presentFrame(engine);
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void registerViewClass()
{
    // A static local registers the class once per process; registering the same name again for a
    // second view would fail.
    static const bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = viewProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        windowClass.lpszClassName = viewClassName;
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

} // namespace

extern "C" {

QuorvelEngineRef QuorvelEngineCreate(const QuorvelEngineProjectDesc* project)
{
    // The temporary strings from utf8 live until the whole call ends, so their c_str pointers hold
    // while the line is written.
    record("create-engine assets=%s icu=%s app=%s entry=[%s] argc=%d argv=%s settings=%d,%d",
        utf8(project->assetsPath).c_str(), utf8(project->icuDataPath).c_str(),
        utf8(project->appLibraryPath).c_str(), project->entryName, project->entryArgumentCount,
        project->entryArguments == nullptr ? "null" : "set", project->settingA, project->settingB);
    // Arguments are recorded as hex, which shows their exact bytes and keeps a line break inside
    // one from splitting the record.
    for (int i = 0; i < project->entryArgumentCount; ++i)
        record("argument %d [%s]", i, hex(project->entryArguments[i]).c_str());
    APTTYPE apartment{};
    APTTYPEQUALIFIER qualifier{};
    const bool known = SUCCEEDED(CoGetApartmentType(&apartment, &qualifier));
    // A failed query, as on a thread where COM was not initialized, counts as "none"; a
    // multithreaded apartment is recorded as "other".
    record("apartment %s",
        !known                                                         ? "none"
            : apartment == APTTYPE_MAINSTA || apartment == APTTYPE_STA ? "sta"
                                                                       : "other");
    if (const auto name = environmentVariable(L"KORVANE_TEST_ENGINE_LOAD_LIBRARY")) {
        // A bare name follows the process's own search order, so limits the host has set on it
        // before this call show in the record. The library is not freed again.
        const HMODULE library = LoadLibraryW(name->c_str());
        record("load-library %s %s", utf8(*name).c_str(), library != nullptr ? "loaded" : "not-found");
    }
    return new QuorvelEngine_;
}

QuorvelViewControllerRef QuorvelViewControllerCreate(int width, int height, QuorvelEngineRef engine)
{
    // Takes the engine over before anything can fail, so it is deleted on the failure path too.
    // The caller must not use its reference after a null result.
    std::unique_ptr<QuorvelEngine_> owned(engine);
    if (environmentNumber(L"KORVANE_TEST_ENGINE_FAIL_VIEW", 0) != 0) {
        record("create-view-controller %dx%d failed", width, height);
        return nullptr;
    }
    record("create-view-controller %dx%d", width, height);
    registerViewClass();
    auto* controller = new QuorvelViewController_;
    controller->engine = std::move(owned);
    // Under HWND_MESSAGE the view is not on screen until it is given another parent, though its
    // timer messages arrive all the same.
    controller->view.window = CreateWindowExW(0, viewClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width,
        height, HWND_MESSAGE, nullptr, GetModuleHandleW(nullptr), nullptr);
    controller->engine->view = &controller->view;
    latestEngine = controller->engine.get();
    SetWindowLongPtrW(
        controller->view.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(controller->engine.get()));
    const UINT firstFrame = static_cast<UINT>(environmentNumber(L"KORVANE_TEST_ENGINE_FIRST_FRAME_MS", 10));
    // Started last, because presentFrame needs both the window's user data and the engine's view
    // pointer.
    SetTimer(controller->view.window, frameTimer, firstFrame, nullptr);
    return controller;
}

void QuorvelViewControllerDestroy(QuorvelViewControllerRef controller)
{
    if (controller == nullptr)
        return;
    // Recorded before the wait, so a test can see that destruction has begun while it is still
    // going on.
    record("destroy-view-controller");
    Sleep(static_cast<DWORD>(environmentNumber(L"KORVANE_TEST_ENGINE_DESTROY_MS", 0)));
    // Cleared only for this controller's engine, so destroying an older one leaves a newer one
    // reachable.
    if (latestEngine == controller->engine.get())
        latestEngine = nullptr;
    // The window goes before the engine, since its user data points there and a later timer
    // message would reach freed memory.
    DestroyWindow(controller->view.window);
    delete controller;
}

QuorvelEngineRef QuorvelViewControllerGetEngine(QuorvelViewControllerRef controller)
{
    return controller->engine.get();
}

QuorvelViewRef QuorvelViewControllerGetView(QuorvelViewControllerRef controller)
{
    return &controller->view;
}

void QuorvelViewControllerForceRedraw(QuorvelViewControllerRef)
{
    record("force-redraw");
}

// Plugins are asked first, in the order they were added, and the first nonzero answer ends the
// search. Then comes the message named in the environment. A return of 0 leaves the message to the
// host.
int QuorvelViewControllerHandleTopLevelMessage(QuorvelViewControllerRef controller,
    QuorvelNativeWindow window, uint32_t message, uintptr_t wparam, intptr_t lparam, intptr_t* result)
{
    // A delegate must not add another during this loop, as growing the vector would invalidate the
    // iteration.
    for (const auto& delegate : controller->engine->delegates) {
        if (delegate.function(window, message, wparam, lparam, result, delegate.userData)) {
            record("message 0x%04X handled-by-plugin", message);
            return 1;
        }
    }
    const auto handled = environmentVariable(L"KORVANE_TEST_ENGINE_HANDLE_MESSAGE");
    // Base 0 accepts both notations, so 0x1C and 28 name the same message.
    if (handled && wcstoul(handled->c_str(), nullptr, 0) == message) {
        record("message 0x%04X handled", message);
        *result = 0;
        return 1;
    }
    record("message 0x%04X", message);
    return 0;
}

QuorvelNativeWindow QuorvelViewGetNativeWindow(QuorvelViewRef view)
{
    return view->window;
}

QuorvelPluginRegistrarRef QuorvelEngineGetPluginRegistrar(QuorvelEngineRef engine, const char* pluginName)
{
    record("registrar %s", pluginName);
    // The lookup creates an empty entry for a new name, which is filled below; asking again under
    // that name returns the same registrar.
    auto& registrar = engine->registrars[pluginName];
    if (!registrar)
        registrar.reset(new QuorvelPluginRegistrar_{engine, pluginName});
    return registrar.get();
}

void QuorvelEngineSetNextFrameCallback(
    QuorvelEngineRef engine, QuorvelNextFrameCallback callback, void* userData)
{
    record("set-next-frame-callback");
    // Holds a single request: a second one before the next frame replaces the first, and null
    // withdraws it.
    engine->nextFrame = callback;
    engine->nextFrameData = userData;
}

void QuorvelEngineReloadSystemFonts(QuorvelEngineRef)
{
    record("reload-fonts");
}

unsigned int QuorvelEngineGetDpiForMonitor(QuorvelNativeMonitor monitor)
{
    const auto dpi = static_cast<unsigned int>(environmentNumber(L"KORVANE_TEST_ENGINE_DPI", 96));
    // Zeroed first, so a monitor that cannot be queried is recorded as 0,0,0,0. The rectangle
    // tells which monitor was asked about, since the DPI is the same for all.
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(static_cast<HMONITOR>(monitor), &info);
    record("monitor-dpi %u monitor=%ld,%ld,%ld,%ld", dpi, info.rcMonitor.left, info.rcMonitor.top,
        info.rcMonitor.right, info.rcMonitor.bottom);
    return dpi;
}

void QuorvelEngineResyncOutputStreams(void)
{
    record("resync-output-streams");
}

void QuorvelMethodReplySend(QuorvelMethodReplyRef reply, const char* resultJson, const char* errorMessage)
{
    // A result takes precedence over an error, and a call with neither is recorded as an empty
    // error; both count as answered.
    if (resultJson != nullptr)
        record("reply %s result=%s", reply->call.c_str(), resultJson);
    else
        record("reply %s error=%s", reply->call.c_str(), errorMessage == nullptr ? "" : errorMessage);
    reply->answered = true;
}

void QuorvelPluginRegistrarSetMethodHandler(
    QuorvelPluginRegistrarRef registrar, const char* channel, QuorvelMethodHandler handler, void* userData)
{
    record("method-handler %s %s", registrar->name.c_str(), channel);
    // Channels belong to the engine, not to the registrar, so a later handler for the same channel
    // replaces the earlier one, whichever plugin set it.
    registrar->engine->channels[channel] = {handler, userData};
}

// Calls a method on a channel of the latest engine, as the application would;
// the reply is recorded. False when no plugin serves the channel or the
// plugin did not answer during the call.
__declspec(dllexport) int KorvaneTestEngineInvoke(
    const char* channel, const char* method, const char* argumentsJson)
{
    if (latestEngine == nullptr)
        return 0;
    const auto found = latestEngine->channels.find(channel);
    if (found == latestEngine->channels.end())
        return 0;
    // Names the call for the record, so method "get" on channel "screen_info" appears as
    // "screen_info.get".
    QuorvelMethodReply_ reply{std::string(channel) + "." + method};
    found->second.handler(method, argumentsJson, &reply, found->second.userData);
    return reply.answered ? 1 : 0;
}

void QuorvelPluginRegistrarAddTopLevelMessageDelegate(
    QuorvelPluginRegistrarRef registrar, QuorvelTopLevelMessageDelegate delegate, void* userData)
{
    record("top-level-delegate %s", registrar->name.c_str());
    registrar->engine->delegates.push_back({delegate, userData});
}

QuorvelNativeWindow QuorvelPluginRegistrarGetTopLevelWindow(QuorvelPluginRegistrarRef registrar)
{
    QuorvelView_* view = registrar->engine->view;
    // Climbs the parent chain, so the answer depends on where the host has put the view by then;
    // before a view exists it is null.
    return view == nullptr ? nullptr : GetAncestor(view->window, GA_ROOT);
}

} // extern "C"
