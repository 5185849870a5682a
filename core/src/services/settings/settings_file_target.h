#pragma once

// Free of Qt on purpose: the Windows build tests this unit on its own.

#include <filesystem>
#include <system_error>

// Where the settings file really is, and whether the store may use it.
struct SettingsFileTarget {
    // Where the settings are read, locked and written: the file itself, or
    // the file the links on the way lead to (dotfiles kept in a folder of
    // their own and linked into place). A write replaces it where it lies,
    // beside it, so that a link stays and keeps leading to the settings.
    std::filesystem::path path;
    // The file's own name is a link. What it leads to is a file of the
    // user's that need not be settings at all (a link gone astray, or one
    // someone planted): it is replaced only while it reads as settings, and
    // never set aside.
    bool throughLink = false;
    // Set when nothing there may be used: a link on the way that another
    // user could have made or changed (it, or the folder it lies in, belongs
    // to someone other than this user and the system), a link that leads
    // nowhere (a drive not mounted yet) or in a loop, or a link to something
    // other than a regular file. The settings are then unavailable: they
    // start from their defaults and are written nowhere.
    std::error_code refusal;
};

// Why a settings file is not used, for SettingsFileTarget::refusal and for
// a linked file that does not read as settings.
enum class SettingsLinkRefusal {
    untrusted = 1,
    leadsNowhere,
    leadsToNoFile,
    leadsToNoSettings,
};
std::error_code make_error_code(SettingsLinkRefusal refusal);

template <> struct std::is_error_code_enum<SettingsLinkRefusal> : std::true_type { };

// Follows the links on the way to file as the rule of sticky folders does
// (protected_symlinks), only stricter: a link is followed only when it and
// the folder it lies in belong to this user or to the system. On Windows the
// same holds for a reparse point at the file or at its folder, and the path
// comes as the system spells it in full.
SettingsFileTarget settingsFileTarget(const std::filesystem::path& file);
