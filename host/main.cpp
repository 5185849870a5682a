#include "command_line.h"
#include "debug_console.h"
#include "engine_project.h"
#include "not_responding_notice.h"
#include "settings_folder_key.h"
#include "single_instance.h"
#include "view_host_window.h"

#include <windows.h>

#include <objbase.h>

#include <cstdlib>
#include <memory>

namespace {

// How long a later start waits for the running program's answer before it
// shows that it waits.
constexpr DWORD noticeAfterMs = 3000;

} // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    // Before anything can load a library by name: from now on such names are
    // looked up beside the program and in the system folder only, never in
    // the working directory or on PATH, where anyone may have put a library
    // of that name.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);

    // Started from a console, its output goes there; under a debugger without
    // one, a new console keeps the diagnostics visible.
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        AttachDebugConsole();

    SingleInstance instance(SettingsFolderKey());
    const SingleInstance::Outcome outcome = instance.HandOver(noticeAfterMs);
    if (outcome == SingleInstance::Outcome::handedOver)
        return EXIT_SUCCESS;
    // Waited for a while without an answer: from a launcher nothing else would
    // show that this start is still on its way.
    if (outcome == SingleInstance::Outcome::unanswered && !WaitWithNotice(instance))
        return EXIT_SUCCESS;

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    EngineProject project = engineProjectFor(L"data");
    project.entryArguments = ReadCommandLineArguments();

    auto window = std::make_unique<ViewHostWindow>(project);
    if (!window->Open(L"korvane", {10, 10}, {1280, 720}))
        return EXIT_FAILURE;
    window->SetExitOnDestroy(true);
    instance.Publish(window->NativeWindow());

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    CoUninitialize();
    window.reset();
    return EXIT_SUCCESS;
}
