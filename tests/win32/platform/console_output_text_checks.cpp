#include "platform/win32/console_output_text.h"
#include "support/check.h"

#include <windows.h>

#include <string>

// Run with a Russian locale (the test script sets LC_ALL=ru_RU.UTF-8 for Wine),
// whose OEM code page 866 differs from its ANSI code page 1251.

namespace {

const std::wstring russianReport = L"Состояние              : подключено\r\n"
                                   L"SSID                   : ДомашняяСеть\r\n"
                                   L"Скорость приема (Мбит/с) : 144.4\r\n"
                                   L"Сигнал                 : 87%\r\n";

} // namespace

TEST_CASE(consoleCodePageIsTheRussianOemPage)
{
    CHECK_EQ(GetOEMCP(), 866u);
    CHECK_EQ(GetACP(), 1251u);
}

// netsh before Windows 11 25H2.
TEST_CASE(russianReportDecodesFromTheOemCodePage)
{
    const std::string report
        = "\x91\xae\xe1\xe2\xae\xef\xad\xa8\xa5              : "
          "\xaf\xae\xa4\xaa\xab\xee\xe7\xa5\xad\xae\r\n"
          "SSID                   : \x84\xae\xac\xa0\xe8\xad\xef\xef\x91\xa5\xe2\xec\r\n"
          "\x91\xaa\xae\xe0\xae\xe1\xe2\xec \xaf\xe0\xa8\xa5\xac\xa0 (\x8c\xa1\xa8\xe2/\xe1) : "
          "144.4\r\n"
          "\x91\xa8\xa3\xad\xa0\xab                 : 87%\r\n";
    CHECK_EQ(decodeConsoleOutput(report), russianReport);
}

// netsh of Windows 11 25H2, writing to a pipe.
TEST_CASE(russianReportDecodesFromUtf8)
{
    const std::string report = reinterpret_cast<const char*>(u8"Состояние              : подключено\r\n"
                                                             u8"SSID                   : ДомашняяСеть\r\n"
                                                             u8"Скорость приема (Мбит/с) : 144.4\r\n"
                                                             u8"Сигнал                 : 87%\r\n");
    CHECK_EQ(decodeConsoleOutput(report), russianReport);
    CHECK_EQ(decodeConsoleOutput("\xEF\xBB\xBF" + report), russianReport);
}

TEST_CASE(networkNameWithAccentAndEmojiDecodesFromUtf8)
{
    CHECK_EQ(decodeConsoleOutput("SSID : Caf\xC3\xA9 \xE2\x98\x95\r\n"),
        std::wstring(L"SSID : Caf\u00E9 \u2615\r\n"));
    // An emoji beyond the Basic Multilingual Plane becomes a surrogate pair.
    CHECK_EQ(decodeConsoleOutput("SSID : \xF0\x9F\x93\xB6"), std::wstring(L"SSID : \U0001F4F6"));
}

TEST_CASE(emptyOutputDecodesToEmptyText)
{
    CHECK_EQ(decodeConsoleOutput(""), std::wstring());
    CHECK_EQ(decodeConsoleOutput("\xEF\xBB\xBF"), std::wstring());
}
