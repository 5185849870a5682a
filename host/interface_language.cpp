/*
 * Picks a language code by trying texts from several sources in order of rank. Each source yields
 * an optional UTF-8 text, and one shared matcher reduces it to a known code or to nothing. The
 * first source that matches wins, so an unusable text lets a lower source decide. A source that
 * cannot be read counts as no match, without any error.
 */
#include "interface_language.h"

#include "platform/win32/installer_language_registry.h"
#include "settings_folder.h"

#include <windows.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

// The order matters: entries 0 and 1 are returned for "english" and "russian", and entry 0 is also
// the last resort.
constexpr std::array<std::string_view, 16> languageCodes{
    "en", "ru", "id", "cs", "de", "es", "fr", "it", "nl", "pl", "pt", "sv", "tr", "zh", "ja", "ko"};

// Larger than any settings the program writes.
constexpr DWORD settingsSizeLimit = 1024 * 1024;

std::string utf8(std::wstring_view text)
{
    const int bytes
        = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(std::size_t(bytes > 0 ? bytes : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), narrow.data(), bytes, nullptr, nullptr);
    return narrow;
}

// The application's reading of a language text: one of the sixteen codes, or
// "english" or "russian", in any letter case, with any region, script or
// code-page tail after the first "-" or "_".
std::optional<std::string_view> languageOf(const std::optional<std::string>& text)
{
    if (!text)
        return std::nullopt;
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const std::size_t first = text->find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::nullopt;
    // For " pt-BR " the trim takes 5 characters from index 1, and the cut at "-" then leaves "pt".
    std::string piece = text->substr(first, text->find_last_not_of(blanks) + 1 - first);
    piece = piece.substr(0, piece.find_first_of("-_"));
    std::transform(piece.begin(), piece.end(), piece.begin(),
        [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    if (piece == "english")
        return languageCodes[0];
    if (piece == "russian")
        return languageCodes[1];
    // The result views the static table, not the local piece, so it outlives this call.
    const auto known = std::find(languageCodes.begin(), languageCodes.end(), piece);
    return known != languageCodes.end() ? std::optional<std::string_view>(*known) : std::nullopt;
}

std::optional<std::string> environmentValue(const wchar_t* name)
{
    std::wstring value(32767, L'\0');
    // A zero length can also mean a variable set to nothing, so the error is cleared first to tell
    // that from a missing one.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableW(name, value.data(), DWORD(value.size()));
    if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
        return std::nullopt;
    // For a value that does not fit, length is the size needed, at least the buffer's, and the
    // text becomes empty.
    value.resize(length < value.size() ? length : 0);
    return utf8(value);
}

// The "locale" stored in settings.json, when it is a text.
std::optional<std::string> storedLocale()
{
    const std::wstring path = (quorvelSettingsFolder(L"korvane") / L"settings.json").wstring();
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    LARGE_INTEGER size{};
    // Anything but a disk file within the limit leaves bytes empty, which parses to a discarded
    // value instead of an object.
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart <= settingsSizeLimit) {
        bytes.resize(std::size_t(size.QuadPart));
        DWORD read = 0;
        bytes.resize(ReadFile(file, bytes.data(), DWORD(bytes.size()), &read, nullptr) ? read : 0);
    }
    CloseHandle(file);
    const nlohmann::json settings = nlohmann::json::parse(bytes, nullptr, false);
    if (!settings.is_object() || !settings.contains("locale") || !settings["locale"].is_string())
        return std::nullopt;
    return settings["locale"].get<std::string>();
}

std::optional<std::string> userLocaleName()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH]{};
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0)
        return std::nullopt;
    return utf8(name);
}

} // namespace

std::string InterfaceLanguageCode()
{
    const std::optional<std::string> stored = storedLocale();
    std::optional<std::string> installer;
    // Whatever is stored, even a text no language matches, outranks the
    // installer, as in the application.
    if (!stored) {
        if (const auto value = readInstallerLanguageFromRegistry())
            installer = utf8(*value);
    }
    // All four sources are read before the first is tried. With QUORVEL_LOCALE unset and "xx"
    // stored, the installer is skipped and a user locale of "de-DE" gives "de".
    for (const auto& source : {environmentValue(L"QUORVEL_LOCALE"), stored, installer, userLocaleName()}) {
        if (const auto code = languageOf(source))
            return std::string(*code);
    }
    return std::string(languageCodes[0]);
}
