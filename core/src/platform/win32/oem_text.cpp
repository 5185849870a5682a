/*
 * Decodes in two passes, one to measure and one to convert; input that is empty, too long or not
 * convertible gives an empty text.
 */
#include "platform/win32/oem_text.h"

#include <windows.h>

#include <limits>

std::wstring decodeOemText(std::string_view bytes)
{
    // The API takes its lengths as int and treats a length of zero as an error.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return {};
    const int byteCount = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), byteCount, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring text(static_cast<size_t>(length), L'\0');
    const int written = MultiByteToWideChar(CP_OEMCP, 0, bytes.data(), byteCount, text.data(), length);
    text.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return text;
}
