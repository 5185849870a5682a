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

// The bytes a program writes for text in a code page, as the system's own
// conversion makes them.
std::string encoded(const std::wstring& text, UINT codePage)
{
    const int length
        = WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), int(text.size()), bytes.data(), length, nullptr, nullptr);
    return bytes;
}

// The bytes read back in that code page: where the code page has no letter
// for a character (Ukrainian і in 866), what the system put in its place.
std::wstring readBack(const std::string& bytes, UINT codePage)
{
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), nullptr, 0);
    std::wstring text(size_t(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), int(bytes.size()), text.data(), length);
    return text;
}

// A report in the layout given, with the network's name put in wherever
// "{name}" stands.
std::wstring withName(std::wstring layout, const std::wstring& name)
{
    const std::wstring mark = L"{name}";
    for (size_t at = layout.find(mark); at != std::wstring::npos; at = layout.find(mark, at + name.size()))
        layout.replace(at, mark.size(), name);
    return layout;
}

const std::wstring english = L"\r\nThere is 1 interface on the system:\r\n\r\n"
                             L"    Name                   : Wi-Fi\r\n"
                             L"    State                  : connected\r\n"
                             L"    SSID                   : {name}\r\n"
                             L"    BSSID                  : 9c:53:22:aa:bb:cc\r\n"
                             L"    Receive rate (Mbps)    : 144.4\r\n"
                             L"    Signal                 : 72%\r\n"
                             L"    Profile                : {name}\r\n";

const std::wstring russian = L"\r\nВ системе 1 интерфейс:\r\n\r\n"
                             L"    Имя                    : Беспроводная сеть\r\n"
                             L"    Состояние              : подключено\r\n"
                             L"    SSID                   : {name}\r\n"
                             L"    Скорость приема (Мбит/с) : 144.4\r\n"
                             L"    Сигнал                 : 72%\r\n"
                             L"    Профиль                : {name}\r\n";

const std::wstring ukrainian = L"\r\nУ системі є 1 інтерфейс:\r\n\r\n"
                               L"    Ім'я                   : Бездротова мережа\r\n"
                               L"    Стан                   : підключено\r\n"
                               L"    SSID                   : {name}\r\n"
                               L"    Швидкість отримання (Мбіт/с) : 400\r\n"
                               L"    Сигнал                 : 91%\r\n"
                               L"    Профіль                : {name}\r\n";

const std::wstring japanese = L"\r\nシステムに 1 インターフェイスがあります:\r\n\r\n"
                              L"    名前                   : Wi-Fi\r\n"
                              L"    状態                   : 接続されました\r\n"
                              L"    SSID                   : {name}\r\n"
                              L"    受信速度 (Mbps)        : 144.4\r\n"
                              L"    シグナル               : 80%\r\n"
                              L"    プロファイル           : {name}\r\n";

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

// "сад" in 866 is E1 A0 A4, valid UTF-8 for U+1824; the English labels around
// it keep the whole report valid UTF-8.
TEST_CASE(shortCyrillicNameInCodePage866UnderEnglishLabelsIsNotReadAsUtf8)
{
    const std::string report = "    SSID                   : \xE1\xA0\xA4\r\n";
    CHECK_EQ(decodeConsoleOutput(report), std::wstring(L"    SSID                   : сад\r\n"));
}

// Each report written in the code page the system would use, decoded with
// that code page as the OEM code page, reads as it was written.
TEST_CASE(reportsReadAsWrittenInEveryCodePage)
{
    const struct {
        const char* what;
        std::wstring text;
        UINT writtenIn;
        UINT oemCodePage;
    } cases[] = {
        {"25H2 in UTF-8 on a Russian system", withName(english, L"Кафе Café ☕"), CP_UTF8, 866},
        {"25H2 Russian labels in UTF-8", withName(russian, L"Кафе Café ☕"), CP_UTF8, 866},
        {"25H2 a pictograph alone", withName(english, L"\U0001F600"), CP_UTF8, 866},
        {"25H2 a cup alone, Russian system", withName(english, L"☕"), CP_UTF8, 866},
        {"25H2 a cup alone, US system", withName(english, L"☕"), CP_UTF8, 437},
        {"25H2 Chinese name, Russian system", withName(english, L"咖啡"), CP_UTF8, 866},
        {"25H2 Japanese name, Russian system", withName(english, L"カフェ"), CP_UTF8, 866},
        {"25H2 Korean name, Russian system", withName(english, L"카페"), CP_UTF8, 866},
        {"25H2 accents, Western system", withName(english, L"Café Müller"), CP_UTF8, 850},
        // A character of three UTF-8 bytes reads in 850 and 437 as three
        // Latin letters ("☕" is "Ôÿò" in 850, "星" is "µÿƒ" in both), and a
        // lone two-byte one as two ("я" is "ÐÅ" in 850).
        {"25H2 a cup alone, Western system", withName(english, L"☕"), CP_UTF8, 850},
        {"25H2 cup after an accent, Western system", withName(english, L"Café ☕"), CP_UTF8, 850},
        {"25H2 cup after an accent, US system", withName(english, L"Café ☕"), CP_UTF8, 437},
        {"25H2 star, Western system", withName(english, L"★ Home"), CP_UTF8, 850},
        {"25H2 star, US system", withName(english, L"★ Home"), CP_UTF8, 437},
        {"25H2 one ideograph, Western system", withName(english, L"星"), CP_UTF8, 850},
        {"25H2 one ideograph, US system", withName(english, L"星"), CP_UTF8, 437},
        {"25H2 symbols among ASCII, Western system", withName(english, L"Bob's ♥ Wi-Fi™"), CP_UTF8, 850},
        {"25H2 symbols among ASCII, US system", withName(english, L"Bob's ♥ Wi-Fi™"), CP_UTF8, 437},
        {"25H2 a lone Cyrillic letter, Western system", withName(english, L"Wi-Fi я"), CP_UTF8, 850},
        {"25H2 Japanese report on a Japanese system", withName(japanese, L"カフェ"), CP_UTF8, 932},
        {"25H2 Cyrillic name, Russian system", withName(english, L"сад"), CP_UTF8, 866},
        {"English labels, 866: сад", withName(english, L"сад"), 866, 866},
        {"English labels, 866: тип", withName(english, L"тип"), 866, 866},
        {"English labels, 866: сон 5G", withName(english, L"сон 5G"), 866, 866},
        {"English labels, 866: чай", withName(english, L"чай"), 866, 866},
        {"English labels, 866: Дом", withName(english, L"Дом"), 866, 866},
        {"Russian labels, 866: сад", withName(russian, L"сад"), 866, 866},
        {"Russian labels, 866: сон 5G", withName(russian, L"сон 5G"), 866, 866},
        {"Ukrainian labels, 866: сад", withName(ukrainian, L"сад"), 866, 866},
        {"Ukrainian labels, 866: тип", withName(ukrainian, L"тип"), 866, 866},
        {"English labels, 850: accents", withName(english, L"Café Müller Ñandú São"), 850, 850},
        {"English labels, 437: accents", withName(english, L"Niño Café Größe"), 437, 437},
        // "ěž" is D8 A7 in 852, valid UTF-8 for U+0627.
        {"English labels, 852: Běžec", withName(english, L"Běžec"), 852, 852},
        {"English labels, 852: Ďábel", withName(english, L"Ďábel"), 852, 852},
        {"Japanese report in 932", withName(japanese, L"aterm-1234ab-g"), 932, 932},
        {"Japanese report in 932, Japanese name", withName(japanese, L"カフェ"), 932, 932},
        {"ASCII only", withName(english, L"HomeNet 5G"), 437, 866},
    };
    for (const auto& c : cases) {
        const std::string bytes = encoded(c.text, c.writtenIn);
        const std::wstring expected = c.writtenIn == CP_UTF8 ? c.text : readBack(bytes, c.writtenIn);
        if (decodeConsoleOutput(bytes, c.oemCodePage) != expected) {
            CHECK_EQ(decodeConsoleOutput(bytes, c.oemCodePage), expected);
            std::printf("    in: %s\n", c.what);
        }
    }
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
