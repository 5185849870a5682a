/*
 * Checks ToUtf8 against a table: null, empty text and unpaired surrogates give an empty string,
 * and valid text its UTF-8 bytes.
 */
#include "command_line.h"
#include "support/check.h"

TEST_CASE(toUtf8ConvertsValidTextAndRejectsBrokenText)
{
    struct Case {
        const wchar_t* text;
        std::string utf8;
    };
    const wchar_t unpairedHigh[] = {L'a', 0xD800, L'b', 0};
    const wchar_t unpairedLow[] = {0xDC00, 0};
    const wchar_t pair[] = {0xD83D, 0xDE00, 0};
    const Case cases[]{
        {nullptr, ""},
        {L"", ""},
        {L"plain", "plain"},
        {L"a b", "a b"},
        {L"Gr\u00fc\u00dfe \u65e5\u672c",
            "Gr\xC3\xBC\xC3\x9F"
            "e \xE6\x97\xA5\xE6\x9C\xAC"},
        {pair, "\xF0\x9F\x98\x80"},
        {unpairedHigh, ""},
        {unpairedLow, ""},
    };
    for (const Case& c : cases)
        CHECK_EQ(ToUtf8(c.text), c.utf8);
}
