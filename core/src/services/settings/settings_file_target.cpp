#include "services/settings/settings_file_target.h"

#include <optional>
#include <string>
#include <system_error>

#ifdef _WIN32
#include "services/settings/windows_headers.h"
#endif

namespace fs = std::filesystem;

#ifdef _WIN32

namespace {

// The system gives the path with its prefix for long names; the standard
// library's folder listing and the set-aside names take the plain form.
fs::path withoutLongPathPrefix(std::wstring path)
{
    if (path.starts_with(LR"(\\?\UNC\)")) {
        return LR"(\\)" + path.substr(8);
    }
    if (path.starts_with(LR"(\\?\)") && path.size() > 6 && path[5] == L':') {
        return path.substr(4);
    }
    return path;
}

// The path of the regular file handle stands for, if it is one.
std::optional<fs::path> regularFilePath(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information)
        || (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    if (length >= path.size()) {
        path.resize(length);
        length = GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), 0);
    }
    if (length == 0 || length >= path.size()) {
        return std::nullopt;
    }
    path.resize(length);
    return withoutLongPathPrefix(std::move(path));
}

} // namespace

fs::path settingsFileTarget(const fs::path& file)
{
    // Every file is asked where it is, not only those that say they are a
    // link: Wine, for one, shows a link as the file it leads to. Opened
    // without access to its content, sharing everything, it stands in no
    // one's way for the moment it is open.
    const HANDLE handle = CreateFileW(file.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return file;
    }
    const std::optional<fs::path> target = regularFilePath(handle);
    CloseHandle(handle);
    return target.value_or(file);
}

#else

fs::path settingsFileTarget(const fs::path& file)
{
    // As many links as the system itself follows in one path.
    constexpr int maxLinks = 40;
    fs::path target = file;
    std::error_code error;
    for (int links = 0; fs::is_symlink(fs::symlink_status(target, error)); ++links) {
        const fs::path next = fs::read_symlink(target, error);
        if (error || links == maxLinks) {
            return file;
        }
        // A relative link is read from the folder it lies in.
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target != file && fs::is_regular_file(fs::symlink_status(target, error)) ? target : file;
}

#endif
