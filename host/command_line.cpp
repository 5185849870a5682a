/*
 * Splits the process's command line with the system's own parser and converts each argument after
 * the program path to UTF-8.
 */
#include "command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

std::vector<std::string> ReadCommandLineArguments()
{
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (argv == nullptr)
        return {};
    std::vector<std::string> arguments;
    // An argument that cannot be converted stays in the list as an empty string, so later
    // positions hold.
    for (int index = 1; index < count; ++index)
        arguments.push_back(ToUtf8(argv[index]));
    LocalFree(argv);
    return arguments;
}

std::string ToUtf8(const wchar_t* text)
{
    if (text == nullptr)
        return {};
    // The -1 makes the count include the terminator: "abc" measures 4, so length is 3.
    const int measured
        = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0, nullptr, nullptr);
    // A failed measurement gives 0, so the length is -1 then.
    const int length = measured - 1;
    if (length <= 0)
        return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    const int converted = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text,
        static_cast<int>(std::wcslen(text)), utf8.data(), length, nullptr, nullptr);
    if (converted == 0)
        return {};
    return utf8;
}
