#include "services/settings/settings_file_writer.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#ifdef _WIN32
#include "services/settings/windows_headers.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
std::error_code lastError()
{
    return std::error_code(static_cast<int>(GetLastError()), std::system_category());
}

// An open file handle, closed when it goes.
class NewFile {
public:
    explicit NewFile(const fs::path& path)
        // CREATE_NEW fails on anything already there, a link included; the
        // handle is not inheritable, and no one else may open the file
        // meanwhile.
        : handle_(
            CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        if (handle_ == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            throw fs::filesystem_error("cannot create the temporary settings file", path,
                error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS
                    ? std::make_error_code(std::errc::file_exists)
                    : std::error_code(static_cast<int>(error), std::system_category()));
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile()
    {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }

    std::error_code write(std::string_view content)
    {
        while (!content.empty()) {
            DWORD written = 0;
            const auto chunk = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 30));
            if (!WriteFile(handle_, content.data(), chunk, &written, nullptr)) {
                return lastError();
            }
            content.remove_prefix(written);
        }
        return {};
    }

    std::error_code flushToDisk() { return FlushFileBuffers(handle_) ? std::error_code() : lastError(); }

    std::error_code close()
    {
        const bool closed = CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        return closed ? std::error_code() : lastError();
    }

private:
    HANDLE handle_;
};
#else
std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

// An open file descriptor, closed when it goes.
class NewFile {
public:
    explicit NewFile(const fs::path& path)
        // O_EXCL fails on anything already there, and with O_NOFOLLOW a
        // link is never followed, dangling or not.
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666))
    {
        if (fd_ < 0) {
            throw fs::filesystem_error("cannot create the temporary settings file", path, lastError());
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    std::error_code write(std::string_view content)
    {
        while (!content.empty()) {
            const ssize_t written = ::write(fd_, content.data(), content.size());
            if (written < 0 && errno != EINTR) {
                return lastError();
            }
            content.remove_prefix(written < 0 ? 0 : std::size_t(written));
        }
        return {};
    }

    std::error_code flushToDisk() { return ::fsync(fd_) == 0 ? std::error_code() : lastError(); }

    std::error_code close()
    {
        const int result = ::close(std::exchange(fd_, -1));
        return result == 0 ? std::error_code() : lastError();
    }

private:
    int fd_;
};
#endif

// A name no other write picks: a random tag between target's name and ".tmp".
fs::path freshTemporaryName(const fs::path& target)
{
    static thread_local std::mt19937_64 tags = [] {
        std::random_device device;
        std::seed_seq seeds{device(), device(), device(), device()};
        return std::mt19937_64(seeds);
    }();
    constexpr char hex[] = "0123456789abcdef";
    std::uint64_t tag = tags();
    std::string suffix = ".";
    for (int digit = 0; digit < 16; ++digit, tag >>= 4) {
        suffix.push_back(hex[tag & 0xF]);
    }
    suffix += ".tmp";
    return fs::path(target) += suffix;
}

// The temporary file of this write; a name already taken, by another write
// or by anyone, is passed over.
fs::path writeTemporaryFile(const fs::path& target, std::string_view content)
{
    for (int attempt = 1;; ++attempt) {
        const fs::path temporary = freshTemporaryName(target);
        try {
            writeNewFile(temporary, content);
            return temporary;
        } catch (const fs::filesystem_error& error) {
            if (error.code() != std::errc::file_exists) {
                // Made by this write, but not complete: nobody else would
                // ever remove it.
                std::error_code ignored;
                fs::remove(temporary, ignored);
                throw;
            }
            if (attempt == 16) {
                throw;
            }
        }
    }
}

void copyOver(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    // MinGW's copy_file takes any two files for the same one and refuses to
    // overwrite; the system's own copy has no such confusion.
    if (!CopyFileW(from.c_str(), to.c_str(), FALSE)) {
        throw fs::filesystem_error("cannot copy the temporary settings file", from, to, lastError());
    }
#else
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
#endif
}

// Best effort: a file that cannot be examined or removed stays.
void removeAbandonedTemporaryFiles(const fs::path& target)
{
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        // symlink_status: a link is no file of ours, whatever it points to.
        if (!isTemporaryFileOf(target, entry->path()) || !fs::is_regular_file(entry->symlink_status(error))) {
            continue;
        }
        const auto written = fs::last_write_time(entry->path(), error);
        if (!error && now - written > abandonedTemporaryAge) {
            fs::remove(entry->path(), error);
        }
        error.clear();
    }
}

} // namespace

std::error_code renameReplacing(const fs::path& from, const fs::path& to)
{
#ifdef _WIN32
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return lastError();
    }
    return {};
#else
    std::error_code error;
    fs::rename(from, to, error);
    return error;
#endif
}

void writeNewFile(const fs::path& path, std::string_view content)
{
    NewFile file(path);
    if (const std::error_code error = file.write(content)) {
        throw fs::filesystem_error("cannot write the temporary settings file", path, error);
    }
    if (const std::error_code error = file.flushToDisk()) {
        throw fs::filesystem_error("cannot flush the temporary settings file to disk", path, error);
    }
    if (const std::error_code error = file.close()) {
        throw fs::filesystem_error("cannot close the temporary settings file", path, error);
    }
}

bool isTemporaryFileOf(const fs::path& target, const fs::path& name)
{
    // Compared as the system spells names, which need not convert to text.
    const fs::path::string_type prefix = (target.filename() += ".").native();
    const fs::path::string_type suffix = fs::path(".tmp").native();
    const fs::path::string_type candidate = name.filename().native();
    return candidate.size() >= prefix.size() + suffix.size() - 1
        && candidate.compare(0, prefix.size(), prefix) == 0
        && candidate.compare(candidate.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void writeSettingsFile(const fs::path& target, std::string_view content, RenameFunction rename,
    const std::function<void()>& beforeReplacing)
{
    const fs::path temporary = writeTemporaryFile(target, content);
    if (beforeReplacing) {
        try {
            beforeReplacing();
        } catch (...) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw;
        }
    }
    if (rename(temporary, target)) {
        // Refused, for instance while another program holds the file open
        // without sharing deletion: overwrite it in place instead. The
        // temporary file goes whether that works or not.
        try {
            copyOver(temporary, target);
        } catch (const fs::filesystem_error&) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            throw;
        }
        fs::remove(temporary);
    }
    removeAbandonedTemporaryFiles(target);
}
