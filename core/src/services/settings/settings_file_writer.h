#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

// Moves from over to, replacing an existing to; gives the error, if any.
using RenameFunction
    = std::error_code (*)(const std::filesystem::path& from, const std::filesystem::path& to);

// The platform's rename that replaces the target in one step.
std::error_code renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Creates the file path, which must not exist yet, with content, and flushes
// it to the disk. Whatever is there already, a file or a link planted by
// someone else, fails the call (errc::file_exists) and is neither followed
// nor changed. Child processes do not inherit the file while it is open.
// Throws std::filesystem::filesystem_error when a step fails.
void writeNewFile(const std::filesystem::path& path, std::string_view content);

// Whether name is that of a temporary file of writes to target: target's
// name, a dot, a tag and ".tmp" (or target's name and ".tmp", as earlier
// versions named their only one).
bool isTemporaryFileOf(const std::filesystem::path& target, const std::filesystem::path& name);

// A temporary file of target is left behind only by a writer that was
// stopped; one older than this belongs to no write still running.
inline constexpr std::chrono::minutes abandonedTemporaryAge{10};

// Replaces the file target with content so that a process stopped at any
// instant leaves target holding either its old or its new content, however
// many processes write it at once: each write puts the text into a temporary
// file of its own beside target (made new, never through a link), which
// reaches the disk and is then renamed over target. Where the rename is
// refused, the temporary file is copied over target and deleted. A failed
// write removes its temporary file too. Afterwards abandoned temporary files
// of target, regular files only, are removed.
// beforeReplacing runs once the temporary file is on the disk, right before
// target is replaced: whatever it throws abandons the write, temporary file
// and all, and passes through.
// Throws std::filesystem::filesystem_error when a step fails.
void writeSettingsFile(const std::filesystem::path& target, std::string_view content,
    RenameFunction rename = renameReplacing, const std::function<void()>& beforeReplacing = {});
