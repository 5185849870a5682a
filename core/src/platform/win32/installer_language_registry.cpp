/*
 * Reads one string value under two registry roots in turn and returns the first result found, cut
 * at its NUL and trimmed. Each attempt loads RegGetValueW, reads into a buffer of fixed size and
 * reports failure as nothing, which sends the loop on to the next root.
 */
#include "platform/win32/installer_language_registry.h"

#include "win32/system_library.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <new>
#include <string_view>
#include <vector>

namespace {

using RegGetValueWFunction = LSTATUS(WINAPI*)(HKEY, LPCWSTR, LPCWSTR, DWORD, LPDWORD, PVOID, LPDWORD);

// Room for 64 UTF-16 units, the NUL included. RegGetValueW fails on a longer value instead of
// cutting it, so such a value counts as nothing found.
constexpr DWORD dataBufferBytes = 128;

// A fixed set, independent of the C locale; the byte order mark U+FEFF counts as white space too.
bool isWhiteSpace(wchar_t c)
{
    switch (c) {
    case 0x0009:
    case 0x000A:
    case 0x000B:
    case 0x000C:
    case 0x000D:
    case 0x0020:
    case 0x0085:
    case 0x00A0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202F:
    case 0x205F:
    case 0x3000:
    case 0xFEFF:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200A;
    }
}

std::wstring trimmed(std::wstring_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isWhiteSpace(text[begin]))
        ++begin;
    while (end > begin && isWhiteSpace(text[end - 1]))
        --end;
    // Text of white space alone leaves begin equal to end and gives an empty string, not a
    // failure.
    return std::wstring(text.substr(begin, end - begin));
}

std::optional<std::wstring> readUnder(HKEY root)
{
    // Looked up at run time from the system folder's copy: the application
    // library is loaded into a host that does not link advapi32 for us.
    const SystemLibrary advapi32(L"advapi32.dll");
    const auto regGetValue = advapi32.function<RegGetValueWFunction>("RegGetValueW");
    if (regGetValue == nullptr)
        return std::nullopt;

    const std::wstring subKey = L"Software\\Quorvel\\korvane";
    const std::wstring valueName = L"InstallerLanguage";
    std::vector<wchar_t> data(dataBufferBytes / sizeof(wchar_t), L'\0');
    DWORD byteCount = dataBufferBytes;

    const LSTATUS status = regGetValue(
        root, subKey.c_str(), valueName.c_str(), RRF_RT_REG_SZ, nullptr, data.data(), &byteCount);
    // The count includes the NUL: an empty string reports 2 bytes and passes, while less than 2
    // holds not even one unit.
    if (status != ERROR_SUCCESS || byteCount < 2)
        return std::nullopt;

    // The count is in bytes: "de" reports 6, hence three units, and the cut at the first NUL
    // leaves two.
    std::wstring_view text(data.data(), std::min<size_t>(byteCount / 2, data.size()));
    if (const size_t nul = text.find(L'\0'); nul != std::wstring_view::npos)
        text = text.substr(0, nul);
    return trimmed(text);
}

} // namespace

std::optional<std::wstring> readInstallerLanguageFromRegistry()
{
    try {
        for (const HKEY root : std::array{HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
            if (auto language = readUnder(root))
                return language;
        }
    } catch (const std::bad_alloc&) {
        // A failed read counts as nothing recorded.
    }
    return std::nullopt;
}
