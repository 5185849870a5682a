#include "services/settings/settings_folder_lock.h"

#include <system_error>
#include <thread>

#ifdef _WIN32
#include "services/settings/windows_headers.h"
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// How often a waiting writer tries again: writes take milliseconds.
constexpr std::chrono::milliseconds retryInterval{2};

// Calls tryLock until it succeeds, patience runs out or a stop is
// requested; tryLock gives no error, the error of a lock held by another, or
// any other error.
template <typename TryLock>
std::error_code lockWithin(std::chrono::milliseconds patience, const std::stop_token& stop,
    const std::error_code& held, TryLock tryLock)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const std::error_code error = tryLock();
        if (error != held || std::chrono::steady_clock::now() >= deadline) {
            return error;
        }
        if (stop.stop_requested()) {
            return std::make_error_code(std::errc::operation_canceled);
        }
        std::this_thread::sleep_for(retryInterval);
    }
}

} // namespace

#ifdef _WIN32

SettingsFolderLock::SettingsFolderLock(
    const fs::path& folder, std::chrono::milliseconds patience, std::stop_token stop)
{
    const fs::path file = folder / fileName;
    // Not inheritable, so no child process keeps the lock alive.
    handle_ = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
        nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) {
        throw fs::filesystem_error("cannot open the settings lock file", file,
            std::error_code(static_cast<int>(GetLastError()), std::system_category()));
    }
    const std::error_code held(ERROR_LOCK_VIOLATION, std::system_category());
    const std::error_code error = lockWithin(patience, stop, held, [this] {
        OVERLAPPED start{};
        if (LockFileEx(handle_, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start)) {
            return std::error_code();
        }
        return std::error_code(static_cast<int>(GetLastError()), std::system_category());
    });
    if (error) {
        CloseHandle(handle_);
        throw fs::filesystem_error("cannot lock the settings folder", file, error);
    }
}

SettingsFolderLock::~SettingsFolderLock()
{
    CloseHandle(handle_);
}

#else

SettingsFolderLock::SettingsFolderLock(
    const fs::path& folder, std::chrono::milliseconds patience, std::stop_token stop)
{
    const fs::path file = folder / fileName;
    // O_NOFOLLOW: a link planted in its place is not followed to create or
    // lock some other file.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        throw fs::filesystem_error(
            "cannot open the settings lock file", file, std::error_code(errno, std::generic_category()));
    }
    const std::error_code held = std::make_error_code(std::errc::resource_unavailable_try_again);
    const std::error_code error = lockWithin(patience, stop, held, [this] {
        int result = 0;
        do {
            result = ::flock(fd_, LOCK_EX | LOCK_NB);
        } while (result != 0 && errno == EINTR);
        return result == 0 ? std::error_code() : std::error_code(errno, std::generic_category());
    });
    if (error) {
        ::close(fd_);
        throw fs::filesystem_error("cannot lock the settings folder", file, error);
    }
}

SettingsFolderLock::~SettingsFolderLock()
{
    ::close(fd_);
}

#endif
