// Stands in for the system's netsh.exe in the test prefix: prints the report
// file named by KORVANE_FAKE_NETSH_REPORT (UTF-8) in the console's OEM code
// page, as netsh does, with a signal that changes from call to call so that
// the graph has something to draw. KORVANE_FAKE_NETSH_HANG=1 makes it a
// netsh that never ends; KORVANE_FAKE_NETSH_ENDLESS=1 one that prints its
// report over and over until its output is closed; KORVANE_FAKE_NETSH_BYTES=1
// one that prints the file's bytes as they are (UTF-8, as netsh of Windows 11
// 25H2 writes to a pipe, or any other encoding the file is in).

#include <windows.h>

#include <string>

namespace {

std::wstring environmentValue(const wchar_t* name)
{
    std::wstring value(32768, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    value.resize(length < value.size() ? length : 0);
    return value;
}

std::string readFile(const std::wstring& path)
{
    HANDLE file
        = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string content;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        content.append(buffer, read);
    CloseHandle(file);
    return content;
}

std::wstring convert(UINT codePage, const std::string& text)
{
    const int units
        = MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(units > 0 ? units : 0), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), static_cast<int>(text.size()), wide.data(), units);
    return wide;
}

std::string convert(UINT codePage, const std::wstring& text)
{
    const int bytes = WideCharToMultiByte(
        codePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(bytes > 0 ? bytes : 0), '\0');
    WideCharToMultiByte(
        codePage, 0, text.data(), static_cast<int>(text.size()), narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

// The first "NN%" of the report becomes a value that walks between 35 and 95.
void varySignal(std::wstring& report)
{
    const size_t percent = report.find(L'%');
    if (percent == std::wstring::npos)
        return;
    size_t start = percent;
    while (start > 0 && report[start - 1] >= L'0' && report[start - 1] <= L'9')
        --start;
    if (start == percent)
        return;
    const unsigned long long step = GetTickCount64() / 1000;
    const unsigned long long value = 35 + (step * 17) % 61;
    report.replace(start, percent - start, std::to_wstring(value));
}

} // namespace

int wmain()
{
    if (environmentValue(L"KORVANE_FAKE_NETSH_HANG") == L"1")
        Sleep(INFINITE);
    const std::wstring path = environmentValue(L"KORVANE_FAKE_NETSH_REPORT");
    if (path.empty())
        return 1;
    std::string output = readFile(path);
    if (environmentValue(L"KORVANE_FAKE_NETSH_BYTES") != L"1") {
        std::wstring report = convert(CP_UTF8, output);
        varySignal(report);
        output = convert(CP_OEMCP, report);
    }
    const bool endless = environmentValue(L"KORVANE_FAKE_NETSH_ENDLESS") == L"1";
    if (endless) {
        // As fast as a pipe takes it: a megabyte of reports at a time.
        const std::string one = output;
        while (output.size() < 1024 * 1024)
            output += one;
    }
    DWORD written = 0;
    while (WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), output.data(), static_cast<DWORD>(output.size()),
               &written, nullptr)
        && endless) { }
    return 0;
}
