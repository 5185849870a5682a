#include "platform/win32/console_output_text.h"

#include <windows.h>

#include <limits>
#include <optional>

namespace {

// The bytes in codePage; nothing when flags reject them.
std::optional<std::wstring> decoded(UINT codePage, DWORD flags, std::string_view bytes)
{
    if (bytes.empty())
        return std::wstring();
    const int byteCount = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, flags, bytes.data(), byteCount, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    std::wstring text(static_cast<size_t>(length), L'\0');
    const int written = MultiByteToWideChar(codePage, flags, bytes.data(), byteCount, text.data(), length);
    if (written <= 0)
        return std::nullopt;
    text.resize(static_cast<size_t>(written));
    return text;
}

} // namespace

std::wstring decodeConsoleOutput(std::string_view bytes)
{
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return {};
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string_view utf8
        = bytes.starts_with(byteOrderMark) ? bytes.substr(byteOrderMark.size()) : bytes;
    if (auto text = decoded(CP_UTF8, MB_ERR_INVALID_CHARS, utf8))
        return *text;
    return decoded(CP_OEMCP, 0, bytes).value_or(std::wstring());
}
