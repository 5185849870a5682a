#include "single_instance.h"

#include "win32_window.h"

#include <cstdint>
#include <cstdio>
#include <cwchar>

namespace {

// How long a later start waits for an answer before it says that it waits.
constexpr ULONGLONG quietWaitMs = 1500;
// How often a waiting start looks whether the lock came free.
constexpr DWORD lockCheckMs = 100;
// How long the running program's window may take to answer.
constexpr UINT answerTimeoutMs = 1000;

struct PublishedWindow {
    std::uint64_t window;
    std::uint64_t processId;
};

// The objects' names: the session's namespace and a digest of the key
// (FNV-1a), since a name may hold no backslash and is limited in length.
std::wstring objectName(const std::wstring& key, const wchar_t* kind)
{
    std::uint64_t digest = 14695981039346656037ull;
    for (const wchar_t unit : key) {
        digest ^= static_cast<std::uint16_t>(unit);
        digest *= 1099511628211ull;
    }
    wchar_t hex[17]{};
    std::swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(digest));
    return L"Local\\korvane-" + std::wstring(hex) + L"-" + kind;
}

// Runs body with the published window mapped; false when it cannot be.
template <typename Body> bool withPublished(HANDLE mapping, Body body)
{
    if (mapping == nullptr)
        return false;
    auto* slot = static_cast<volatile PublishedWindow*>(
        MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(PublishedWindow)));
    if (slot == nullptr)
        return false;
    body(*slot);
    UnmapViewOfFile(const_cast<PublishedWindow*>(slot));
    return true;
}

// The published window, when it is still that of the published process and
// of the given class; null otherwise.
HWND publishedWindow(HANDLE mapping, const wchar_t* expectedClass, DWORD* processIdOut = nullptr)
{
    PublishedWindow published{};
    withPublished(mapping, [&published](volatile PublishedWindow& slot) {
        published.window = slot.window;
        published.processId = slot.processId;
    });
    const HWND window = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(published.window));
    DWORD processId = 0;
    wchar_t className[64]{};
    // A handle that outlived its window may name another program's window by
    // now: only the window the program published is asked.
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0
        || processId != published.processId || GetClassNameW(window, className, 64) == 0
        || std::wcscmp(className, expectedClass) != 0) {
        return nullptr;
    }
    if (processIdOut != nullptr)
        *processIdOut = processId;
    return window;
}

// True when the published window is still the running program's host window
// and came to the front on request.
bool askRunningProgram(HANDLE mapping)
{
    DWORD processId = 0;
    const HWND window = publishedWindow(mapping, Win32Window::className, &processId);
    if (window == nullptr)
        return false;
    // This start is what the user just did, so it may hand the foreground on;
    // the running program then takes it itself.
    AllowSetForegroundWindow(processId);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, SingleInstance::BringToFrontMessage(), 0, 0,
               SMTO_ABORTIFHUNG | SMTO_BLOCK, answerTimeoutMs, &answer)
        != 0
        && answer == static_cast<DWORD_PTR>(SingleInstance::broughtToFront);
}

// The class of the dialog windows the system makes, which the waiting
// start's notice is.
constexpr wchar_t dialogClassName[] = L"#32770";

// Brings the waiting start's notice to the front; this start is what the
// user just did, so it may.
void bringWaitingToFront(HANDLE mapping)
{
    if (const HWND notice = publishedWindow(mapping, dialogClassName)) {
        ShowWindow(notice, SW_SHOWNORMAL);
        SetForegroundWindow(notice);
    }
}

void CALLBACK answered(HWND, UINT, ULONG_PTR data, LRESULT result)
{
    *reinterpret_cast<LONG*>(data) = result == SingleInstance::broughtToFront ? 2 : 0;
}

} // namespace

SingleInstance::SingleInstance(const std::wstring& key)
    : lock(CreateMutexW(nullptr, FALSE, objectName(key, L"lock").c_str()))
    , published(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PublishedWindow),
          objectName(key, L"window").c_str()))
    , waiting(CreateMutexW(nullptr, FALSE, objectName(key, L"waiting").c_str()))
    , publishedWaiting(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
          sizeof(PublishedWindow), objectName(key, L"waiting-window").c_str()))
    , owner(false)
    , waiter(false)
    , answer(0)
    , asked(nullptr)
{
}

SingleInstance::~SingleInstance()
{
    if (owner)
        ReleaseMutex(lock);
    if (waiter)
        ReleaseMutex(waiting);
    for (const HANDLE handle : {publishedWaiting, waiting, published, lock}) {
        if (handle != nullptr)
            CloseHandle(handle);
    }
}

UINT SingleInstance::BringToFrontMessage()
{
    static const UINT message = RegisterWindowMessageW(L"KorvaneBringToFront");
    return message;
}

bool SingleInstance::TryLock(DWORD waitMs)
{
    const DWORD outcome = WaitForSingleObject(lock, waitMs);
    // Abandoned: its owner ended without letting go, as a killed program does.
    if (outcome != WAIT_OBJECT_0 && outcome != WAIT_ABANDONED)
        return false;
    owner = true;
    // Named at once, before there is a window: a later start may have to end
    // this program if it hangs on its way up.
    withPublished(published, [](volatile PublishedWindow& slot) {
        slot.window = 0;
        slot.processId = GetCurrentProcessId();
    });
    // This start is the program now; a further start waits for it, if need be.
    if (waiter) {
        ReleaseMutex(waiting);
        waiter = false;
    }
    return true;
}

SingleInstance::Outcome SingleInstance::HandOver(DWORD patienceMs)
{
    // Without the lock nothing can be decided: the program runs on its own.
    if (lock == nullptr || TryLock())
        return Outcome::running;
    // Another start already waits for the running program: its notice comes
    // to the front, and this start has nothing to add.
    if (waiting != nullptr) {
        const DWORD outcome = WaitForSingleObject(waiting, 0);
        if (outcome != WAIT_OBJECT_0 && outcome != WAIT_ABANDONED) {
            bringWaitingToFront(publishedWaiting);
            return Outcome::handedOver;
        }
        waiter = true;
    }
    const ULONGLONG start = GetTickCount64();
    bool toldTheUser = false;
    for (;;) {
        if (askRunningProgram(published))
            return Outcome::handedOver;
        const ULONGLONG waited = GetTickCount64() - start;
        if (!toldTheUser && waited >= quietWaitMs) {
            std::fputs("Korvane is already running with this settings folder but is not responding. "
                       "Waiting for it; if it exits, this one will open instead.\n",
                stderr);
            std::fflush(stderr);
            toldTheUser = true;
        }
        if (waited >= patienceMs)
            return Outcome::unanswered;
        if (TryLock(lockCheckMs))
            return Outcome::running;
    }
}

SingleInstance::Outcome SingleInstance::KeepWaiting()
{
    if (TryLock())
        return Outcome::running;
    if (answer == 2)
        return Outcome::handedOver;
    // One request at a time, answered whenever the program goes on; asked
    // again only when the program's window is another one by now.
    DWORD processId = 0;
    const HWND window = publishedWindow(published, Win32Window::className, &processId);
    if (window != nullptr && (answer == 0 || window != asked)) {
        AllowSetForegroundWindow(processId);
        answer = 1;
        asked = window;
        if (!SendMessageCallbackW(
                window, BringToFrontMessage(), 0, 0, answered, reinterpret_cast<ULONG_PTR>(&answer)))
            answer = 0;
    }
    return Outcome::unanswered;
}

DWORD SingleInstance::RunningProgram() const
{
    DWORD processId = 0;
    withPublished(published, [&processId](volatile PublishedWindow& slot) {
        processId = static_cast<DWORD>(slot.processId);
    });
    return processId != GetCurrentProcessId() ? processId : 0;
}

bool SingleInstance::CanEndRunningProgram() const
{
    const DWORD processId = RunningProgram();
    const HANDLE process = processId != 0 ? OpenProcess(PROCESS_TERMINATE, FALSE, processId) : nullptr;
    if (process == nullptr)
        return false;
    CloseHandle(process);
    return true;
}

void SingleInstance::EndRunningProgram()
{
    const DWORD processId = RunningProgram();
    // Held from here on: the id can no longer pass to another process. That
    // one still holds the lock, so it is still the program.
    const HANDLE process = processId != 0 ? OpenProcess(PROCESS_TERMINATE, FALSE, processId) : nullptr;
    if (process == nullptr)
        return;
    if (!TryLock())
        TerminateProcess(process, 1);
    CloseHandle(process);
}

void SingleInstance::Publish(HWND window)
{
    if (!owner)
        return;
    withPublished(published, [window](volatile PublishedWindow& slot) {
        slot.window = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window));
        slot.processId = GetCurrentProcessId();
    });
}

void SingleInstance::PublishWaiting(HWND window)
{
    if (!waiter)
        return;
    withPublished(publishedWaiting, [window](volatile PublishedWindow& slot) {
        slot.window = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window));
        slot.processId = GetCurrentProcessId();
    });
}
