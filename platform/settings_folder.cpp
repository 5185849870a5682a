#include "settings_folder.h"

#include <optional>

#ifdef _WIN32
#include <windows.h>

#include <string>
#else
#include <cstdlib>
#endif

namespace fs = std::filesystem;

namespace {

constexpr auto makerFolder = "Quorvel";

#ifdef _WIN32

// A variable that is set and not empty.
std::optional<fs::path> environmentPath(const wchar_t* name)
{
    const DWORD length = GetEnvironmentVariableW(name, nullptr, 0);
    if (length <= 1) {
        return std::nullopt;
    }
    std::wstring value(length, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), length));
    if (value.empty()) {
        return std::nullopt;
    }
    return fs::path(value);
}

fs::path userConfigurationBase()
{
    if (auto appData = environmentPath(L"APPDATA")) {
        return *appData;
    }
    wchar_t temporary[MAX_PATH + 1]{};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    return fs::path(std::wstring(temporary, length > MAX_PATH ? 0 : length)).parent_path();
}

std::optional<fs::path> dataFolder()
{
    return environmentPath(L"QUORVEL_DATA_DIR");
}

#else

// A variable that is set and not empty, its bytes as they are, whether or
// not they are UTF-8 text, so that the folder named is the very one.
std::optional<fs::path> environmentPath(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return fs::path(value);
}

fs::path userConfigurationBase()
{
    if (auto appData = environmentPath("APPDATA")) {
        return *appData;
    }
    // Systems without APPDATA keep per-user configuration here instead.
    if (auto xdg = environmentPath("XDG_CONFIG_HOME"); xdg && xdg->is_absolute()) {
        return *xdg;
    }
    if (auto home = environmentPath("HOME")) {
        return *home / ".config";
    }
    return environmentPath("TMPDIR").value_or(fs::path("/tmp"));
}

std::optional<fs::path> dataFolder()
{
    return environmentPath("QUORVEL_DATA_DIR");
}

#endif

} // namespace

fs::path quorvelSettingsFolder(const fs::path& applicationId)
{
    if (auto folder = dataFolder()) {
        return *folder / applicationId;
    }
    return userConfigurationBase() / makerFolder / applicationId;
}
