#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include <filesystem>

// Where the settings file really is: file itself, or, where file is a
// symbolic link (dotfiles kept in a folder of their own and linked into
// place) that leads to a regular file, that file. A write replaces it where
// it lies, beside it, so that the link stays and keeps leading to the
// settings. A link that leads nowhere, in a loop, or to anything but a
// regular file (a device, a FIFO, a folder) is no settings file to write
// through: file itself is then the settings file, and what it holds is
// unreadable. On Windows the path comes as the system spells it in full.
std::filesystem::path settingsFileTarget(const std::filesystem::path& file);
