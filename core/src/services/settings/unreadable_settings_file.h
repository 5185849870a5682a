#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include <chrono>
#include <cstddef>
#include <filesystem>

// How many set-aside files the folder keeps; older ones go.
inline constexpr std::size_t keptUnreadableFiles = 3;

// Moves a file the store could not read out of the way of the next write,
// to target's name, ".unreadable-" and the UTC time (for example
// settings.json.unreadable-20240131T094500Z), so that the user still finds
// what it held. Whatever stands there, a file, a link or a folder, is moved
// as it is, never opened. Afterwards only the newest keptUnreadableFiles
// set-aside files that are not folders stay. Gives the new path.
// Throws std::filesystem::filesystem_error when the move fails.
std::filesystem::path setUnreadableFileAside(const std::filesystem::path& target,
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
