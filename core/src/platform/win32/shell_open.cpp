/*
 * Opens an address through ShellExecuteW and turns its numeric result into success or a message.
 * The address is copied to add a NUL for the call, and converted to UTF-8 only when a failure has
 * to quote it.
 */
#include "platform/win32/shell_open.h"

#include "win32/system_library.h"

#include <windows.h>

#include <vector>

namespace {

using ShellExecuteWFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

std::string toUtf8(std::wstring_view text)
{
    // WideCharToMultiByte reports a length of zero as an error, so empty text is answered here.
    if (text.empty())
        return {};
    const int units = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), units, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return {};
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), units, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// A view need not end in a NUL, but ShellExecuteW reads up to one; the copy must live until the
// call returns.
std::vector<wchar_t> nulTerminated(std::wstring_view text)
{
    std::vector<wchar_t> copy(text.begin(), text.end());
    copy.push_back(L'\0');
    return copy;
}

} // namespace

ShellOpenResult shellOpenResultFor(std::wstring_view address, std::intptr_t result)
{
    // The HINSTANCE is no real handle, only a number to compare: 33 is success, while 2 fails with
    // a message ending in "(ShellExecuteW code 2)."
    if (result > 32)
        return {true, {}};
    return {false,
        "Could not open \"" + toUtf8(address) + "\" (ShellExecuteW code " + std::to_string(result) + ")."};
}

ShellOpenResult shellOpen(std::wstring_view address)
{
    // Looked up on every call from the system folder's shell32 only; nothing
    // is cached between calls.
    const SystemLibrary shell32(L"shell32.dll");
    const auto shellExecute = shell32.function<ShellExecuteWFunction>("ShellExecuteW");
    // A missing function is reported as an ordinary failure, so the caller needs no separate
    // check.
    if (shellExecute == nullptr)
        return {false, "ShellExecuteW is not available in shell32.dll"};

    const std::vector<wchar_t> operation = nulTerminated(L"open");
    const std::vector<wchar_t> file = nulTerminated(address);
    const HINSTANCE result
        = shellExecute(nullptr, operation.data(), file.data(), nullptr, nullptr, SW_SHOWNORMAL);
    return shellOpenResultFor(address, reinterpret_cast<std::intptr_t>(result));
}
