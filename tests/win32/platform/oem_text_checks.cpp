#include "platform/win32/oem_text.h"
#include "support/check.h"

#include <windows.h>

#include <string>

// Run with a Russian locale (the test script sets LC_ALL=ru_RU.UTF-8 for Wine),
// whose OEM code page 866 differs from its ANSI code page 1251.

TEST_CASE(consoleCodePageIsTheRussianOemPage)
{
    CHECK_EQ(GetOEMCP(), 866u);
    CHECK_EQ(GetACP(), 1251u);
}

TEST_CASE(cyrillicReportDecodesFromTheOemCodePage)
{
    const std::string report = "\x91\xae\xe1\xe2\xae\xef\xad\xa8\xa5              : "
                               "\xaf\xae\xa4\xaa\xab\xee\xe7\xa5\xad\xae\r\n"
                               "SSID                   : \x84\xae\xac\xa0\xe8\xad\xef\xef\x91\xa5\xe2\xec\r\n"
                               "\x91\xa8\xa3\xad\xa0\xab                 : 87%\r\n";
    CHECK_EQ(decodeOemText(report),
        std::wstring(L"Состояние              : подключено\r\n"
                     L"SSID                   : ДомашняяСеть\r\n"
                     L"Сигнал                 : 87%\r\n"));
}

TEST_CASE(emptyOutputDecodesToEmptyText)
{
    CHECK_EQ(decodeOemText(""), std::wstring());
}
