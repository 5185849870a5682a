#include "settings_folder.h"

#include <optional>

#ifdef _WIN32
#include <windows.h>

#include <string>
#else
#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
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

// The maker's folder in the user's roaming application data or, without
// it, in the temporary folder, which Windows keeps in the user's own profile.
fs::path makerBase()
{
    if (auto appData = environmentPath(L"APPDATA")) {
        return *appData / makerFolder;
    }
    wchar_t temporary[MAX_PATH + 1]{};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temporary);
    return fs::path(std::wstring(temporary, length > MAX_PATH ? 0 : length)).parent_path() / makerFolder;
}

std::optional<fs::path> dataFolder()
{
    return environmentPath(L"QUORVEL_DATA_DIR");
}

void makeFolder(const fs::path& folder)
{
    fs::create_directories(folder);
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

std::optional<fs::path> userConfigurationBase()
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
    return std::nullopt;
}

std::optional<fs::path> dataFolder()
{
    return environmentPath("QUORVEL_DATA_DIR");
}

// The temporary folder's level of this user's own, in place of the maker's
// folder: anyone may make names in the temporary folder, so a fixed one could
// be made first by someone else.
fs::path privateTemporaryFolder()
{
    return environmentPath("TMPDIR").value_or(fs::path("/tmp"))
        / (std::string(makerFolder) + "-" + std::to_string(::geteuid()));
}

// Makes folder for this user alone, or makes sure that it is: a folder, not
// a link, this user's, closed to everyone else.
void makePrivateFolder(const fs::path& folder)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw fs::filesystem_error(
            "cannot make the settings' own folder", folder, std::error_code(errno, std::generic_category()));
    }
    struct stat status { };
    if (::lstat(folder.c_str(), &status) != 0) {
        throw fs::filesystem_error(
            "cannot look at the settings' own folder", folder, std::error_code(errno, std::generic_category()));
    }
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        throw fs::filesystem_error("the settings' own folder in the temporary folder is not this user's alone",
            folder, std::make_error_code(std::errc::permission_denied));
    }
}

fs::path makerBase()
{
    if (auto base = userConfigurationBase()) {
        return *base / makerFolder;
    }
    return privateTemporaryFolder();
}

bool liesIn(const fs::path& path, const fs::path& folder)
{
    const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
    return !relative.empty() && *relative.begin() != "..";
}

void makeFolder(const fs::path& folder)
{
    if (const fs::path privateFolder = privateTemporaryFolder(); liesIn(folder, privateFolder)) {
        fs::create_directories(privateFolder.parent_path());
        makePrivateFolder(privateFolder);
    }
    fs::create_directories(folder);
}

#endif

} // namespace

fs::path quorvelSettingsFolder(const fs::path& applicationId)
{
    if (auto folder = dataFolder()) {
        return *folder / applicationId;
    }
    return makerBase() / applicationId;
}

void makeQuorvelSettingsFolder(const fs::path& folder)
{
    makeFolder(folder);
}
