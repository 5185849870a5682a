#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include <chrono>
#include <filesystem>
#include <stop_token>

// An exclusive lock on a settings folder, held while it lives: writers of
// settings.json in any process take it around their read-modify-write, so
// that none writes back a file another has changed meanwhile. The lock is a
// lock file in the folder (flock on Linux, LockFileEx on Windows), made
// when missing and never removed; the system releases it when the process
// ends, however it ends.
class SettingsFolderLock {
public:
    static constexpr const char* fileName = "settings.json.lock";

    // Waits up to patience for another holder to let go, then fails: a
    // process hung with the lock must not stop this one's writes for good.
    // A stop requested through stop ends the wait at once, failing with
    // errc::operation_canceled: a program closing waits no longer.
    // Throws std::filesystem::filesystem_error when the lock file cannot be
    // opened or the lock not taken.
    explicit SettingsFolderLock(const std::filesystem::path& folder,
        std::chrono::milliseconds patience = std::chrono::seconds(10), std::stop_token stop = {});
    SettingsFolderLock(const SettingsFolderLock&) = delete;
    SettingsFolderLock& operator=(const SettingsFolderLock&) = delete;
    // Closing the lock file releases the lock.
    ~SettingsFolderLock();

private:
#ifdef _WIN32
    void* handle_;
#else
    int fd_;
#endif
};
