#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The process environment as the test doubles read it: through the Win32
// calls, so that a variable set by SetEnvironmentVariableW in the same process
// is seen at once.
inline std::optional<std::wstring> environmentVariable(const wchar_t* name)
{
    const DWORD needed = GetEnvironmentVariableW(name, nullptr, 0);
    if (needed == 0)
        return std::nullopt;
    std::wstring value(needed, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), needed);
    value.resize(length);
    return value;
}

inline unsigned long environmentNumber(const wchar_t* name, unsigned long fallback)
{
    const auto text = environmentVariable(name);
    if (!text || text->empty())
        return fallback;
    return wcstoul(text->c_str(), nullptr, 0);
}

inline std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length > 0 ? length : 0), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}
