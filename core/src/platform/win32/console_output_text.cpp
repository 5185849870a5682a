#include "platform/win32/console_output_text.h"

#include <windows.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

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

enum class Alphabet { latin, greek, cyrillic, other };

Alphabet alphabetOf(wchar_t c)
{
    if (c < 0x0250 || (c >= 0x1E00 && c <= 0x1EFF))
        return Alphabet::latin;
    if ((c >= 0x0370 && c <= 0x03FF) || (c >= 0x1F00 && c <= 0x1FFF))
        return Alphabet::greek;
    if (c >= 0x0400 && c <= 0x052F)
        return Alphabet::cyrillic;
    return Alphabet::other;
}

// Accents in a name of a Latin alphabet stand one or two together inside a
// word of ASCII letters ("ěž" in "Běžec", D8 A7 in 852), while a character of
// three UTF-8 bytes reads in 850 and 437 as three Latin letters ("☕" is "Ôÿò"
// in 850) and a lone two-byte one as two standing apart ("я" is "ÐÅ"). A
// Cyrillic or Greek word is the whole run, so its length tells nothing.
constexpr size_t longestLatinRun = 2;

bool isAsciiLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// A run of letters outside ASCII: of one cased alphabet, and all small, all
// capitals, or one capital followed by small letters; a Latin one short and
// inside a word of ASCII letters (besideAsciiLetter).
bool isWord(std::wstring_view run, bool besideAsciiLetter)
{
    std::vector<WORD> types(run.size());
    if (!GetStringTypeW(CT_CTYPE1, run.data(), static_cast<int>(run.size()), types.data()))
        return false;
    const Alphabet alphabet = alphabetOf(run.front());
    if (alphabet == Alphabet::other)
        return false;
    if (alphabet == Alphabet::latin && (run.size() > longestLatinRun || !besideAsciiLetter))
        return false;
    for (size_t i = 0; i < run.size(); ++i) {
        if (!(types[i] & C1_ALPHA) || alphabetOf(run[i]) != alphabet)
            return false;
    }
    const auto small = [&](size_t i) { return (types[i] & C1_LOWER) != 0; };
    const auto capital = [&](size_t i) { return (types[i] & C1_UPPER) != 0; };
    bool allSmall = true;
    bool allCapitals = true;
    bool restSmall = true;
    for (size_t i = 0; i < run.size(); ++i) {
        allSmall = allSmall && small(i);
        allCapitals = allCapitals && capital(i);
        restSmall = restSmall && (i == 0 || small(i));
    }
    return allSmall || allCapitals || (capital(0) && restSmall);
}

// Whether every stretch of the text outside ASCII is a word.
bool readsAsWords(std::wstring_view text)
{
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < 0x80) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && text[end] >= 0x80)
            ++end;
        const bool besideAsciiLetter
            = (i > 0 && isAsciiLetter(text[i - 1])) || (end < text.size() && isAsciiLetter(text[end]));
        if (!isWord(text.substr(i, end - i), besideAsciiLetter))
            return false;
        i = end;
    }
    return true;
}

// Whether the text holds a pictograph, U+1F000 to U+1FAFF (as UTF-16: the
// high surrogate D83C to D83E).
bool holdsPictograph(std::wstring_view text)
{
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0xD83C && c <= 0xD83E; });
}

} // namespace

std::wstring decodeConsoleOutput(std::string_view bytes)
{
    return decodeConsoleOutput(bytes, GetOEMCP());
}

std::wstring decodeConsoleOutput(std::string_view bytes, unsigned oemCodePage)
{
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return {};
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const bool marked = bytes.starts_with(byteOrderMark);
    auto utf8 = decoded(CP_UTF8, MB_ERR_INVALID_CHARS, marked ? bytes.substr(byteOrderMark.size()) : bytes);
    if (!utf8)
        return decoded(oemCodePage, 0, bytes).value_or(std::wstring());
    if (marked || oemCodePage == CP_UTF8 || holdsPictograph(*utf8))
        return *utf8;
    const auto oem = decoded(oemCodePage, 0, bytes);
    if (oem && *oem != *utf8 && readsAsWords(*oem))
        return *oem;
    return *utf8;
}
