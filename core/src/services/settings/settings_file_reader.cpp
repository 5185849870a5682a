#include "services/settings/settings_file_reader.h"

#include <cstddef>

#ifdef _WIN32
#include "services/settings/windows_headers.h"
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// Reads chunks until the end, a failure (read gives a negative count) or
// more than the limit; nothing unless the whole file fits the limit, so that
// one grown since its size was taken counts as too large.
template <typename Read> std::optional<std::string> bytesUpToTheLimit(Read read)
{
    std::string content;
    char chunk[64 * 1024];
    while (content.size() <= settingsFileLimit) {
        const long long got = read(chunk, sizeof(chunk));
        if (got < 0) {
            return std::nullopt;
        }
        if (got == 0) {
            return content;
        }
        content.append(chunk, static_cast<std::size_t>(got));
    }
    return std::nullopt;
}

#ifdef _WIN32
std::error_code lastError()
{
    return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

// The bytes of a file on disk, or nothing for anything else. Without
// FILE_FLAG_BACKUP_SEMANTICS a folder cannot be opened at all; sharing every
// access keeps other writers (and the rename of a write) unhindered.
std::optional<std::string> regularFileBytes(const fs::path& file, bool& exists, std::error_code& error)
{
    const HANDLE handle
        = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const std::error_code refused = lastError();
        exists = refused.value() != ERROR_FILE_NOT_FOUND && refused.value() != ERROR_PATH_NOT_FOUND;
        // A folder is refused for what it is, not for a passing reason.
        const DWORD attributes = GetFileAttributesW(file.c_str());
        if (exists && (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))) {
            error = refused;
        }
        return std::nullopt;
    }
    exists = true;
    std::optional<std::string> bytes;
    LARGE_INTEGER size{};
    if (GetFileType(handle) == FILE_TYPE_DISK && GetFileSizeEx(handle, &size) && size.QuadPart >= 0
        && static_cast<std::uintmax_t>(size.QuadPart) <= settingsFileLimit) {
        bytes = bytesUpToTheLimit([handle, &error](char* buffer, std::size_t room) -> long long {
            DWORD read = 0;
            if (!ReadFile(handle, buffer, static_cast<DWORD>(room), &read, nullptr)) {
                error = lastError();
                return -1;
            }
            return read;
        });
    }
    CloseHandle(handle);
    return bytes;
}
#else
// A descriptor, closed when it goes.
class ReadOnlyFile {
public:
    // O_NONBLOCK: should the file have become a FIFO since it was looked at,
    // opening it still returns at once.
    explicit ReadOnlyFile(const fs::path& file)
        : fd_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int fd() const { return fd_; }

private:
    int fd_;
};

bool isSmallRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_size >= 0
        && static_cast<std::uintmax_t>(status.st_size) <= settingsFileLimit;
}

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

std::optional<std::string> regularFileBytes(const fs::path& file, bool& exists, std::error_code& error)
{
    // Looked at before it is opened: opening a device may itself do
    // something, or wait.
    struct stat status { };
    if (::stat(file.c_str(), &status) != 0) {
        const std::error_code refused = lastError();
        // A dangling link is something there all the same.
        struct stat link { };
        exists = refused != std::errc::no_such_file_or_directory || ::lstat(file.c_str(), &link) == 0;
        // Links in a loop lead nowhere, as a dangling one does, for good.
        if (refused != std::errc::no_such_file_or_directory
            && refused != std::errc::too_many_symbolic_link_levels) {
            error = refused;
        }
        return std::nullopt;
    }
    exists = true;
    if (!isSmallRegularFile(status)) {
        return std::nullopt;
    }
    const ReadOnlyFile opened(file);
    if (opened.fd() < 0 || ::fstat(opened.fd(), &status) != 0) {
        error = lastError();
        return std::nullopt;
    }
    if (!isSmallRegularFile(status)) {
        return std::nullopt;
    }
    return bytesUpToTheLimit([fd = opened.fd(), &error](char* buffer, std::size_t room) -> long long {
        ssize_t read = 0;
        do {
            read = ::read(fd, buffer, room);
        } while (read < 0 && errno == EINTR);
        if (read < 0) {
            error = lastError();
        }
        return read;
    });
}
#endif

} // namespace

SettingsFileBytes readSettingsFile(const fs::path& file)
{
    SettingsFileBytes result;
    result.bytes = regularFileBytes(file, result.exists, result.error);
    return result;
}
