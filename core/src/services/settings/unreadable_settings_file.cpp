#include "services/settings/unreadable_settings_file.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include "services/settings/windows_headers.h"
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string utcStamp(std::chrono::system_clock::time_point now)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
#ifdef _WIN32
    gmtime_s(&utc, &seconds);
#else
    gmtime_r(&seconds, &utc);
#endif
    char stamp[32] = {};
    std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

fs::path::string_type asidePrefix(const fs::path& target)
{
    return (target.filename() += ".unreadable-").native();
}

// Renames from to to unless to exists, in one step, so that an earlier
// set-aside file of the same second is never replaced.
std::error_code renameNew(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    if (!MoveFileExW(from.c_str(), to.c_str(), 0)) {
        const DWORD error = GetLastError();
        return error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS
            ? std::make_error_code(std::errc::file_exists)
            : std::error_code(static_cast<int>(error), std::system_category());
    }
    return {};
#else
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return {};
    }
    if (errno != EINVAL) {
        return std::error_code(errno, std::generic_category());
    }
    // A file system without the flag: looked at first, then renamed.
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error))) {
        return std::make_error_code(std::errc::file_exists);
    }
    fs::rename(from, to, error);
    return error;
#endif
}

// Best effort: a file that cannot be removed stays.
void removeAllButTheNewest(const fs::path& target)
{
    const fs::path::string_type prefix = asidePrefix(target);
    std::vector<fs::path> aside;
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path::string_type name = entry->path().filename().native();
        // symlink_status: a link set aside is removed itself, never what it
        // names; a folder is never emptied.
        if (name.compare(0, prefix.size(), prefix) == 0 && !fs::is_directory(entry->symlink_status(error))) {
            aside.push_back(entry->path());
        }
        error.clear();
    }
    if (aside.size() <= keptUnreadableFiles) {
        return;
    }
    // The stamps sort as the times do.
    std::sort(aside.begin(), aside.end());
    for (std::size_t i = 0; i + keptUnreadableFiles < aside.size(); ++i) {
        fs::remove(aside[i], error);
    }
}

} // namespace

fs::path setUnreadableFileAside(const fs::path& target, std::chrono::system_clock::time_point now)
{
    const fs::path stamped = fs::path(target) += ".unreadable-" + utcStamp(now);
    fs::path aside = stamped;
    std::error_code error = renameNew(target, aside);
    // Several in one second take a number after the stamp.
    for (int number = 2; error == std::errc::file_exists && number < 100; ++number) {
        aside = fs::path(stamped) += '-';
        aside += std::to_string(number);
        error = renameNew(target, aside);
    }
    if (error) {
        throw fs::filesystem_error("cannot set the unreadable settings file aside", target, aside, error);
    }
    removeAllButTheNewest(target);
    return aside;
}
