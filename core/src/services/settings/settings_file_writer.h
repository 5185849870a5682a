#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include <filesystem>
#include <string_view>
#include <system_error>

// Moves from over to, replacing an existing to; gives the error, if any.
using RenameFunction
    = std::error_code (*)(const std::filesystem::path& from, const std::filesystem::path& to);

// The platform's rename that replaces the target in one step.
std::error_code renameReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// Replaces the file target with content so that a process stopped at any
// instant leaves target holding either its old or its new content: the text
// goes to target + ".tmp", reaches the disk, and is then renamed over target.
// Where the rename is refused, the temporary file is copied over target and
// deleted. Throws std::filesystem::filesystem_error when a step fails.
void writeSettingsFile(
    const std::filesystem::path& target, std::string_view content, RenameFunction rename = renameReplacing);
