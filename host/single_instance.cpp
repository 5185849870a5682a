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

// True when the published window is still the running program's host window
// and came to the front on request.
bool askRunningProgram(HANDLE mapping)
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
    // now: only the running program's own host window is asked.
    if (window == nullptr || GetWindowThreadProcessId(window, &processId) == 0
        || processId != published.processId || GetClassNameW(window, className, 64) == 0
        || std::wcscmp(className, Win32Window::className) != 0) {
        return false;
    }
    // This start is what the user just did, so it may hand the foreground on;
    // the running program then takes it itself.
    AllowSetForegroundWindow(processId);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, SingleInstance::BringToFrontMessage(), 0, 0,
               SMTO_ABORTIFHUNG | SMTO_BLOCK, answerTimeoutMs, &answer)
        != 0
        && answer == static_cast<DWORD_PTR>(SingleInstance::broughtToFront);
}

} // namespace

SingleInstance::SingleInstance(const std::wstring& key)
    : lock(CreateMutexW(nullptr, FALSE, objectName(key, L"lock").c_str()))
    , published(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(PublishedWindow),
          objectName(key, L"window").c_str()))
    , owner(false)
{
}

SingleInstance::~SingleInstance()
{
    if (owner)
        ReleaseMutex(lock);
    if (published != nullptr)
        CloseHandle(published);
    if (lock != nullptr)
        CloseHandle(lock);
}

UINT SingleInstance::BringToFrontMessage()
{
    static const UINT message = RegisterWindowMessageW(L"KorvaneBringToFront");
    return message;
}

bool SingleInstance::HandOver()
{
    // Without the lock nothing can be decided: the program runs on its own.
    if (lock == nullptr)
        return false;
    const ULONGLONG tellAt = GetTickCount64() + quietWaitMs;
    bool toldTheUser = false;
    for (DWORD wait = 0;; wait = lockCheckMs) {
        const DWORD outcome = WaitForSingleObject(lock, wait);
        // Abandoned: its owner ended without letting go, as a killed program does.
        if (outcome == WAIT_OBJECT_0 || outcome == WAIT_ABANDONED) {
            owner = true;
            return false;
        }
        if (outcome != WAIT_TIMEOUT)
            return false;
        if (askRunningProgram(published))
            return true;
        if (!toldTheUser && GetTickCount64() >= tellAt) {
            std::fputs("Korvane already runs for this settings folder but does not answer yet; this start "
                       "waits until it answers, and comes up in its place if it ends.\n",
                stderr);
            std::fflush(stderr);
            toldTheUser = true;
        }
    }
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
