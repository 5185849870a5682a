#include "single_instance.h"

#include <cstdint>
#include <cwchar>

namespace {

// How long a later start waits for a first program that is still starting to
// publish its window.
constexpr DWORD publishWaitMs = 2000;

// The object's name: the session's namespace and a digest of the key (FNV-1a),
// since a name may hold no backslash and is limited in length.
std::wstring objectName(const std::wstring& key)
{
    std::uint64_t digest = 14695981039346656037ull;
    for (const wchar_t unit : key) {
        digest ^= static_cast<std::uint16_t>(unit);
        digest *= 1099511628211ull;
    }
    wchar_t hex[17]{};
    std::swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(digest));
    return L"Local\\korvane-" + std::wstring(hex);
}

// Runs body with the published window slot mapped; false when it cannot be.
template <typename Body> bool withSlot(HANDLE mapping, Body body)
{
    auto* slot = static_cast<volatile std::uint64_t*>(
        MapViewOfFile(mapping, FILE_MAP_READ | FILE_MAP_WRITE, 0, 0, sizeof(std::uint64_t)));
    if (slot == nullptr)
        return false;
    body(*slot);
    UnmapViewOfFile(const_cast<std::uint64_t*>(slot));
    return true;
}

HWND publishedWindow(HANDLE mapping)
{
    std::uint64_t value = 0;
    withSlot(mapping, [&value](volatile std::uint64_t& slot) { value = slot; });
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
}

} // namespace

SingleInstance::SingleInstance(const std::wstring& key)
    : mapping(CreateFileMappingW(
        INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(std::uint64_t), objectName(key).c_str()))
    , existed(mapping != nullptr && GetLastError() == ERROR_ALREADY_EXISTS)
{
}

SingleInstance::~SingleInstance()
{
    if (mapping != nullptr)
        CloseHandle(mapping);
}

UINT SingleInstance::BringToFrontMessage()
{
    static const UINT message = RegisterWindowMessageW(L"KorvaneBringToFront");
    return message;
}

bool SingleInstance::HandOver()
{
    if (!existed)
        return false;
    HWND window = nullptr;
    const ULONGLONG deadline = GetTickCount64() + publishWaitMs;
    while ((window = publishedWindow(mapping)) == nullptr && GetTickCount64() < deadline)
        Sleep(50);
    DWORD process = 0;
    if (window != nullptr && IsWindow(window) && GetWindowThreadProcessId(window, &process) != 0) {
        // This start is what the user just did, so it may hand the foreground
        // on; the first program then takes it itself.
        AllowSetForegroundWindow(process);
        PostMessageW(window, BringToFrontMessage(), 0, 0);
    }
    return true;
}

void SingleInstance::Publish(HWND window)
{
    if (mapping == nullptr || existed)
        return;
    withSlot(mapping, [window](volatile std::uint64_t& slot) {
        slot = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(window));
    });
}
