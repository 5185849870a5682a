#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

// settings.json holds two short preferences; a file larger than this is no
// settings file of ours, and reading it whole would hold up the start.
inline constexpr std::uintmax_t settingsFileLimit = 1024 * 1024;

// What stands at the settings file's place.
struct SettingsFileBytes {
    bool exists = false;
    // Absent when something exists but is no regular file of at most
    // settingsFileLimit bytes (a folder, a FIFO, a device, a socket), or
    // could not be read.
    std::optional<std::string> bytes;
    // Why something that exists could not be read, when the system said
    // so: too many open files, an input/output error, no permission, another
    // program holding it without sharing. Such an error may pass; it says
    // nothing about what the file holds.
    std::error_code error;
};

// Reads file without ever waiting on it: only a regular file is opened for
// reading (a link is followed to see what it names, but a FIFO or device at
// its end is never opened), without blocking, and at most settingsFileLimit
// bytes of it are taken. Fails for nothing: a missing file gives exists
// false, anything else that cannot be read gives no bytes, and an error
// where the system refused to open or read it.
SettingsFileBytes readSettingsFile(const std::filesystem::path& file);
