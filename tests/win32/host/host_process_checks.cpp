// korvane.exe as the user starts it, with the test engine beside it: exit
// codes, the diagnostic on standard error, the arguments handed to the
// engine, and the executable's resources.

#include "engine_log.h"
#include "support/check.h"
#include "support/test_environment.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

const wchar_t* const hostClassName = L"KORVANE_HOST_WINDOW";

struct Run {
    int exitCode = -1;
    std::string standardError;
};

std::wstring hostPath()
{
    return programFolder() + L"korvane.exe";
}

struct FoundWindow {
    DWORD processId;
    HWND window;
};

HWND hostWindowOf(DWORD processId)
{
    FoundWindow found{processId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<FoundWindow*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64]{};
            GetClassNameW(window, name, 64);
            if (owner == search->processId && std::wstring(name) == hostClassName) {
                search->window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.window;
}

template <typename Condition> bool waitFor(Condition condition, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    while (!condition()) {
        if (GetTickCount64() >= end)
            return false;
        Sleep(20);
    }
    return true;
}

// The host started with the given command-line tail and standard error in a
// file, in the working folder given (the program's own by default).
class HostProcess {
public:
    explicit HostProcess(const std::wstring& arguments, const std::wstring& workingFolder = programFolder())
        : errorPath(freshTemporaryFolder(L"korvane-host-stderr") + L"\\stderr.txt")
    {
        SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        const HANDLE errorFile = CreateFileW(errorPath.c_str(), GENERIC_WRITE,
            FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
        startup.hStdError = errorFile;
        std::wstring commandLine = L"\"" + hostPath() + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
        if (!CreateProcessW(hostPath().c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                workingFolder.c_str(), &startup, &process)) {
            check::fail(__FILE__, __LINE__, "korvane.exe did not start");
        }
        CloseHandle(errorFile);
    }
    ~HostProcess()
    {
        if (process.hProcess == nullptr)
            return;
        TerminateProcess(process.hProcess, 99);
        WaitForSingleObject(process.hProcess, 5000);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    DWORD id() const { return process.dwProcessId; }
    bool running() const
    {
        return process.hProcess != nullptr && WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT;
    }
    std::string standardError() const
    {
        std::ifstream in{std::filesystem::path(errorPath), std::ios::binary};
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Waits for the end, killing the process when it does not come.
    Run finish()
    {
        Run run;
        if (process.hProcess == nullptr)
            return run;
        if (WaitForSingleObject(process.hProcess, 15000) != WAIT_OBJECT_0) {
            check::fail(__FILE__, __LINE__, "korvane.exe did not end");
            TerminateProcess(process.hProcess, 99);
            WaitForSingleObject(process.hProcess, 5000);
        }
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        run.exitCode = static_cast<int>(code);
        run.standardError = standardError();
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        process = {};
        return run;
    }

private:
    std::wstring errorPath;
    PROCESS_INFORMATION process{};
};

// Runs the host to its end; interact runs while it is alive and gets its
// process id.
template <typename Interaction>
Run runHost(
    const std::wstring& arguments, Interaction interact, const std::wstring& workingFolder = programFolder())
{
    HostProcess host(arguments, workingFolder);
    if (host.id() == 0)
        return {};
    interact(host.id());
    return host.finish();
}

int hostWindowCount()
{
    int count = 0;
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            wchar_t name[64]{};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == hostClassName && IsWindowVisible(window))
                ++*reinterpret_cast<int*>(data);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// A window of the test's own that takes the foreground, as another program
// the user works in.
HWND foregroundWindowOfOurOwn()
{
    static const ATOM windowClass = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = DefWindowProcW;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"KorvaneOtherProgram";
        return RegisterClassW(&description);
    }();
    const HWND window
        = CreateWindowExW(0, MAKEINTATOM(windowClass), L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
            100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    SetForegroundWindow(window);
    return window;
}

// Waits for the window to be shown, then closes it as the user would.
void closeOnceShown(DWORD processId)
{
    HWND window = nullptr;
    CHECK(waitFor(
        [&] { return (window = hostWindowOf(processId)) != nullptr && IsWindowVisible(window); }, 10000));
    if (window != nullptr)
        PostMessageW(window, WM_CLOSE, 0, 0);
}

} // namespace

TEST_CASE(normalCloseEndsWithExitCodeZero)
{
    EngineLog log(L"process-close");
    const Run run = runHost(L"", closeOnceShown);
    CHECK_EQ(run.exitCode, 0);
    CHECK_EQ(run.standardError, std::string());
    CHECK(log.find("create-engine assets=data\\assets icu=data\\icudtl.dat app=data\\app.so entry=[] argc=0 "
                   "argv=null")
              .has_value());
    CHECK_EQ(log.count("destroy-view-controller"), 1);
    // COM is ready for the engine as a single-threaded apartment.
    CHECK_EQ(log.count("apartment sta"), 1);
}

TEST_CASE(aSecondStartBringsTheFirstToTheFrontAndEnds)
{
    EngineLog log(L"process-second-start");
    const Run first = runHost(L"", [](DWORD processId) {
        HWND window = nullptr;
        CHECK(waitFor(
            [&] { return (window = hostWindowOf(processId)) != nullptr && IsWindowVisible(window); }, 10000));
        const HWND other = foregroundWindowOfOurOwn();
        CHECK(GetForegroundWindow() != window);

        const ULONGLONG started = GetTickCount64();
        const Run second = runHost(L"", [](DWORD) {});
        CHECK_EQ(second.exitCode, 0);
        // Only a bound against a hang: the second start does not wait for anything.
        CHECK(GetTickCount64() - started < 3000);
        CHECK_EQ(hostWindowCount(), 1);
        CHECK(waitFor([&] { return GetForegroundWindow() == window; }, 3000));
        DestroyWindow(other);
        if (window != nullptr)
            PostMessageW(window, WM_CLOSE, 0, 0);
    });
    CHECK_EQ(first.exitCode, 0);
    // One engine was made in all: the second start made none.
    CHECK_EQ(log.count("destroy-view-controller"), 1);
}

TEST_CASE(aKilledFirstStartDoesNotKeepTheNextFromStarting)
{
    runHost(L"", [](DWORD processId) {
        CHECK(waitFor([&] { return hostWindowOf(processId) != nullptr; }, 10000));
        const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, processId);
        TerminateProcess(process, 9);
        CloseHandle(process);
    });
    const Run next = runHost(L"", closeOnceShown);
    CHECK_EQ(next.exitCode, 0);
}

TEST_CASE(aStartWhileTheFirstIsClosingComesUpOnceTheFirstHasEnded)
{
    EngineLog log(L"process-start-while-closing");
    // The first program's last work takes 3 s after its window has gone.
    ScopedEnvironment slowClose(L"KORVANE_TEST_ENGINE_DESTROY_MS", L"3000");
    HostProcess first(L"");
    HWND window = nullptr;
    CHECK(waitFor(
        [&] { return (window = hostWindowOf(first.id())) != nullptr && IsWindowVisible(window); }, 10000));
    PostMessageW(window, WM_CLOSE, 0, 0);
    CHECK(waitFor([&] { return log.find("destroy-view-controller").has_value(); }, 5000));
    CHECK(first.running());

    HostProcess second(L"");
    CHECK(waitFor([&] { return !first.running(); }, 10000));
    HWND secondWindow = nullptr;
    CHECK(waitFor(
        [&] {
            return (secondWindow = hostWindowOf(second.id())) != nullptr && IsWindowVisible(secondWindow);
        },
        10000));
    CHECK_EQ(first.finish().exitCode, 0);
    if (secondWindow != nullptr)
        PostMessageW(secondWindow, WM_CLOSE, 0, 0);
    CHECK_EQ(second.finish().exitCode, 0);
}

// The first program's window thread stopped, as a program that hangs.
class Suspended {
public:
    explicit Suspended(HWND window)
        : thread(OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window, nullptr)))
    {
        SuspendThread(thread);
    }
    ~Suspended() { resume(); }
    void resume()
    {
        if (thread != nullptr) {
            ResumeThread(thread);
            CloseHandle(thread);
            thread = nullptr;
        }
    }

private:
    HANDLE thread;
};

TEST_CASE(aStartWhileTheFirstHangsWaitsUntilItAnswersOrEnds)
{
    HostProcess first(L"");
    HWND window = nullptr;
    CHECK(waitFor(
        [&] { return (window = hostWindowOf(first.id())) != nullptr && IsWindowVisible(window); }, 10000));
    const HWND other = foregroundWindowOfOurOwn();

    // It answers again: the waiting start hands over and ends.
    {
        Suspended hung(window);
        HostProcess second(L"");
        Sleep(2500);
        CHECK(second.running());
        CHECK(hostWindowOf(second.id()) == nullptr);
        CHECK(second.standardError().find("is not responding") != std::string::npos);
        hung.resume();
        const Run handedOver = second.finish();
        CHECK_EQ(handedOver.exitCode, 0);
        CHECK(waitFor([&] { return GetForegroundWindow() == window; }, 3000));
    }

    // It is ended: the waiting start comes up in its place.
    Suspended hung(window);
    HostProcess third(L"");
    Sleep(1000);
    CHECK(third.running());
    CHECK(hostWindowOf(third.id()) == nullptr);
    const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, first.id());
    TerminateProcess(process, 9);
    CloseHandle(process);
    HWND thirdWindow = nullptr;
    CHECK(waitFor(
        [&] { return (thirdWindow = hostWindowOf(third.id())) != nullptr && IsWindowVisible(thirdWindow); },
        10000));
    if (thirdWindow != nullptr)
        PostMessageW(thirdWindow, WM_CLOSE, 0, 0);
    CHECK_EQ(third.finish().exitCode, 0);
    DestroyWindow(other);
}

// The notice a waiting start shows: the system's dialog window of that
// process with the given title, if it is visible.
HWND noticeOf(DWORD processId, const std::wstring& title)
{
    struct Search {
        DWORD processId;
        const std::wstring& title;
        HWND found;
    } wanted{processId, title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t name[64]{};
            wchar_t text[256]{};
            GetClassNameW(window, name, 64);
            GetWindowTextW(window, text, 256);
            if (owner == search.processId && std::wstring(name) == L"#32770" && search.title == text
                && IsWindowVisible(window)) {
                search.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&wanted));
    return wanted.found;
}

int liveCount(const std::vector<std::unique_ptr<HostProcess>>& programs)
{
    int count = 0;
    for (const auto& program : programs)
        count += program->running() ? 1 : 0;
    return count;
}

// A key pressed and let go, as the user types it.
void press(WORD key)
{
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = key;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

// With the first program hung, four later starts one second apart: only the
// first of them waits, and after about three seconds it shows the notice, in
// the program's language; the others bring that notice to the front and end
// at once, so that eight seconds on exactly two programs live. Once the first
// program answers again, the waiting start hands over: one program lives.
TEST_CASE(startsWhileTheFirstHangsLeaveOneWaitingStartThatShowsTheNotice)
{
    const ScopedEnvironment english(L"QUORVEL_LOCALE", L"en");
    std::vector<std::unique_ptr<HostProcess>> programs;
    programs.push_back(std::make_unique<HostProcess>(L""));
    HWND window = nullptr;
    CHECK(waitFor(
        [&] { return (window = hostWindowOf(programs[0]->id())) != nullptr && IsWindowVisible(window); },
        10000));
    const HWND other = foregroundWindowOfOurOwn();
    {
        Suspended hung(window);
        for (int i = 0; i < 4; ++i) {
            programs.push_back(std::make_unique<HostProcess>(L""));
            Sleep(1000);
        }
        Sleep(4000);
        CHECK_EQ(liveCount(programs), 2);
        CHECK(programs[1]->running());
        CHECK(noticeOf(programs[1]->id(), L"Korvane is not responding") != nullptr);
        for (std::size_t i = 2; i < programs.size(); ++i)
            CHECK_EQ(programs[i]->finish().exitCode, 0);
    }
    CHECK_EQ(programs[1]->finish().exitCode, 0);
    CHECK_EQ(liveCount(programs), 1);
    CHECK(waitFor([&] { return GetForegroundWindow() == window; }, 3000));
    DestroyWindow(other);
    PostMessageW(window, WM_CLOSE, 0, 0);
    CHECK_EQ(programs[0]->finish().exitCode, 0);
}

// By keys alone, in the language stored in the settings: Escape stops trying
// and leaves the hung program alone; in the next notice Tab goes to "End
// Korvane and restart" and Return ends the hung program, and the waiting
// start comes up in its place.
TEST_CASE(theNoticeSpeaksTheStoredLanguageAndEndsTheHungProgramByKeys)
{
    const std::wstring data = freshTemporaryFolder(L"korvane-notice-data");
    const ScopedEnvironment folder(L"QUORVEL_DATA_DIR", data);
    std::filesystem::create_directories(std::filesystem::path(data) / L"korvane");
    std::ofstream(std::filesystem::path(data) / L"korvane" / L"settings.json") << "{\n  \"locale\": \"ru\"\n}\n";
    HostProcess first(L"");
    HWND window = nullptr;
    CHECK(waitFor([&] { return (window = hostWindowOf(first.id())) != nullptr && IsWindowVisible(window); },
        10000));
    Suspended hung(window);
    const std::wstring russianTitle = L"Korvane \u043d\u0435 \u043e\u0442\u0432\u0435\u0447\u0430\u0435\u0442";

    HostProcess stopped(L"");
    HWND notice = nullptr;
    CHECK(waitFor([&] { return (notice = noticeOf(stopped.id(), russianTitle)) != nullptr; }, 10000));
    SetForegroundWindow(notice);
    CHECK(waitFor([&] { return GetForegroundWindow() == notice; }, 3000));
    press(VK_ESCAPE);
    CHECK_EQ(stopped.finish().exitCode, 0);
    CHECK(first.running());

    HostProcess ending(L"");
    CHECK(waitFor([&] { return (notice = noticeOf(ending.id(), russianTitle)) != nullptr; }, 10000));
    SetForegroundWindow(notice);
    CHECK(waitFor([&] { return GetForegroundWindow() == notice; }, 3000));
    press(VK_TAB);
    press(VK_RETURN);
    CHECK_EQ(first.finish().exitCode, 1);
    HWND endingWindow = nullptr;
    CHECK(waitFor(
        [&] { return (endingWindow = hostWindowOf(ending.id())) != nullptr && IsWindowVisible(endingWindow); },
        10000));
    if (endingWindow != nullptr)
        PostMessageW(endingWindow, WM_CLOSE, 0, 0);
    CHECK_EQ(ending.finish().exitCode, 0);
}

TEST_CASE(everySpellingOfTheSettingsFolderIsOneProgram)
{
    const std::wstring folder = freshTemporaryFolder(L"korvane-spellings");
    CreateDirectoryW((folder + L"\\Data").c_str(), nullptr);
    ScopedEnvironment first(L"QUORVEL_DATA_DIR", folder + L"\\Data");
    runHost(L"", [&](DWORD processId) {
        HWND window = nullptr;
        CHECK(waitFor(
            [&] { return (window = hostWindowOf(processId)) != nullptr && IsWindowVisible(window); }, 10000));
        std::wstring lower = folder;
        CharLowerBuffW(lower.data(), DWORD(lower.size()));
        for (const std::wstring& spelling :
            {lower + L"\\data\\", std::wstring(L"Data"), folder + L"/Data/."}) {
            ScopedEnvironment another(L"QUORVEL_DATA_DIR", spelling);
            CHECK_EQ(runHost(
                         L"", [](DWORD) {}, folder)
                         .exitCode,
                0);
            CHECK_EQ(hostWindowCount(), 1);
        }
        if (window != nullptr)
            PostMessageW(window, WM_CLOSE, 0, 0);
    });
}

TEST_CASE(failedViewControllerEndsWithExitCodeOneAndTheMessage)
{
    EngineLog log(L"process-fail");
    ScopedEnvironment fail(L"KORVANE_TEST_ENGINE_FAIL_VIEW", L"1");
    const Run run = runHost(L"", [](DWORD) {});
    CHECK_EQ(run.exitCode, 1);
    // A newline in the stream's text mode is CR LF.
    CHECK(run.standardError == "Failed to create view controller.\r\n"
        || run.standardError == "Failed to create view controller.\n");
    CHECK(!log.find("registrar").has_value());
    CHECK(!log.find("next-frame-callback").has_value());
}

TEST_CASE(argumentsReachTheEngineAsUtf8)
{
    EngineLog log(L"process-arguments");
    // "a b" quoted, an empty quoted argument, plain text, non-Latin text, and
    // an unpaired surrogate, which cannot be UTF-8 and arrives empty.
    const std::wstring arguments
        = std::wstring(L"\"a b\" \"\" plain \u00fc\u65e5 x") + wchar_t(0xD800) + L"y";
    const Run run = runHost(arguments, closeOnceShown);
    CHECK_EQ(run.exitCode, 0);
    CHECK(log.find("create-engine ").has_value());
    CHECK(log.find("create-engine assets=data\\assets icu=data\\icudtl.dat app=data\\app.so entry=[] argc=5 "
                   "argv=set")
              .has_value());
    CHECK_EQ(log.count("argument 0 [612062]"), 1);
    CHECK_EQ(log.count("argument 1 []"), 1);
    CHECK_EQ(log.count("argument 2 [706C61696E]"), 1);
    CHECK_EQ(log.count("argument 3 [C3BCE697A5]"), 1);
    CHECK_EQ(log.count("argument 4 []"), 1);
}

TEST_CASE(handledCloseKeepsTheProgramRunning)
{
    EngineLog log(L"process-handled-close");
    ScopedEnvironment handled(L"KORVANE_TEST_ENGINE_HANDLE_MESSAGE", std::to_wstring(WM_CLOSE));
    const Run run = runHost(L"", [&](DWORD processId) {
        HWND window = nullptr;
        CHECK(waitFor(
            [&] { return (window = hostWindowOf(processId)) != nullptr && IsWindowVisible(window); }, 10000));
        if (window == nullptr)
            return;
        PostMessageW(window, WM_CLOSE, 0, 0);
        CHECK(waitFor([&] { return log.find("message 0x0010 handled").has_value(); }, 5000));
        Sleep(200);
        CHECK(IsWindow(window));
        CHECK(IsWindowVisible(window));
        // End it through the message loop's quit message instead.
        PostThreadMessageW(GetWindowThreadProcessId(window, nullptr), WM_QUIT, 0, 0);
    });
    CHECK_EQ(run.exitCode, 0);
    CHECK_EQ(log.count("destroy-view-controller"), 1);
}

TEST_CASE(windowOfTheProgramScalesWithTheDpiAndWaitsForTheFirstFrame)
{
    EngineLog log(L"process-dpi");
    ScopedEnvironment dpi(L"KORVANE_TEST_ENGINE_DPI", L"120");
    ScopedEnvironment late(L"KORVANE_TEST_ENGINE_FIRST_FRAME_MS", L"2000");
    const Run run = runHost(L"", [&](DWORD processId) {
        HWND window = nullptr;
        CHECK(waitFor([&] { return (window = hostWindowOf(processId)) != nullptr; }, 10000));
        if (window == nullptr)
            return;
        CHECK(waitFor([&] { return log.find("force-redraw").has_value(); }, 5000));
        CHECK(!IsWindowVisible(window));
        RECT frame{};
        GetWindowRect(window, &frame);
        CHECK_EQ(frame.left, 12L);
        CHECK_EQ(frame.top, 12L);
        CHECK_EQ(frame.right - frame.left, 1600L);
        CHECK_EQ(frame.bottom - frame.top, 900L);
        wchar_t title[32]{};
        GetWindowTextW(window, title, 32);
        CHECK_EQ(std::wstring(title), std::wstring(L"korvane"));
        closeOnceShown(processId);
    });
    CHECK_EQ(run.exitCode, 0);
}

TEST_CASE(librariesAskedForByNameComeOnlyFromBesideTheProgramOrTheSystemFolder)
{
    // A library planted in the working folder and on PATH, and one beside the
    // program that shows the engine's request itself works.
    const std::wstring planted = freshTemporaryFolder(L"korvane-planted-library");
    const std::wstring library = programFolder() + L"quorvel_screen_info_plugin.dll";
    const std::wstring beside = programFolder() + L"korvane_beside.dll";
    CHECK(CopyFileW(library.c_str(), (planted + L"\\korvane_planted.dll").c_str(), FALSE));
    CHECK(CopyFileW(library.c_str(), beside.c_str(), FALSE));
    const std::wstring path = environmentVariable(L"PATH").value_or(L"");
    SetEnvironmentVariableW(L"PATH", (planted + L";" + path).c_str());

    const struct {
        const wchar_t* name;
        const char* outcome;
    } requests[] = {{L"korvane_planted.dll", "load-library korvane_planted.dll not-found"},
        {L"korvane_beside.dll", "load-library korvane_beside.dll loaded"}};
    for (const auto& request : requests) {
        EngineLog log(request.name);
        ScopedEnvironment asked(L"KORVANE_TEST_ENGINE_LOAD_LIBRARY", request.name);
        const Run run = runHost(L"", closeOnceShown, planted);
        CHECK_EQ(run.exitCode, 0);
        CHECK(log.find(request.outcome).has_value());
    }

    SetEnvironmentVariableW(L"PATH", path.c_str());
    DeleteFileW(beside.c_str());
}
