#include "settings_folder_key.h"

#include "settings_folder.h"

#include <windows.h>

#include <filesystem>

namespace {

std::wstring fullPath(const std::wstring& path)
{
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return path;
    std::wstring full(length, L'\0');
    full.resize(GetFullPathNameW(path.c_str(), length, full.data(), nullptr));
    return full;
}

// The name the file system gives an existing file or folder, without the
// \\?\ prefix; empty when it cannot be opened.
std::wstring finalPath(const std::wstring& path)
{
    const HANDLE file = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, final.data(), DWORD(final.size()), VOLUME_NAME_DOS);
    if (length >= final.size()) {
        final.resize(length);
        length = GetFinalPathNameByHandleW(file, final.data(), DWORD(final.size()), VOLUME_NAME_DOS);
    }
    CloseHandle(file);
    final.resize(length < final.size() ? length : 0);
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0)
        return L"\\\\" + final.substr(8);
    if (final.rfind(L"\\\\?\\", 0) == 0)
        return final.substr(4);
    return final;
}

std::wstring upperCase(const std::wstring& text)
{
    std::wstring upper(text);
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, text.c_str(), int(text.size()), upper.data(),
        int(upper.size()), nullptr, nullptr, 0);
    return upper;
}

} // namespace

std::wstring SettingsFolderKey(const std::wstring& folder)
{
    std::filesystem::path path(fullPath(folder));
    // The deepest part that exists, as the file system names it, and the
    // rest as given: a folder made later comes into being under that name.
    std::filesystem::path rest;
    for (std::filesystem::path existing = path; existing.has_relative_path();
         existing = existing.parent_path()) {
        if (const std::wstring final = finalPath(existing.wstring()); !final.empty()) {
            path = std::filesystem::path(final) / rest;
            break;
        }
        rest = existing.filename() / rest;
    }
    std::wstring key = path.lexically_normal().wstring();
    while (key.size() > 3 && key.back() == L'\\')
        key.pop_back();
    return upperCase(key);
}

std::wstring SettingsFolderKey()
{
    // The application's id, under which its settings folder is named.
    return SettingsFolderKey(quorvelSettingsFolder(L"korvane").wstring());
}
