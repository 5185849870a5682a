#pragma once

#include <filesystem>

// The folder that holds an application's settings.json, as the process
// environment names it: QUORVEL_DATA_DIR when set and not empty (without the
// maker's level), else APPDATA, else on other systems than Windows the
// per-user configuration folder (XDG_CONFIG_HOME when absolute, else
// ~/.config), each followed by the maker's folder "Quorvel"; then the
// application's id. Failing all of these, on other systems than Windows, the
// user's own folder in the temporary folder, "Quorvel-" and the user's
// number (see makeQuorvelSettingsFolder), stands for the maker's folder.
// Variables are taken as the system spells them (on Linux byte for byte).
// Creates nothing.
//
// The settings store keeps its file there, and the host keeps one program
// running per folder, so both ask this one function.
std::filesystem::path quorvelSettingsFolder(const std::filesystem::path& applicationId);

// Creates folder, as quorvelSettingsFolder named it, with its missing
// parents. The user's own folder in the temporary folder, where folder lies
// in it, is made for the user alone (mode 0700), since anyone may create
// names there: when it is there already as a link, as another user's, or open
// to others, it is refused, as whoever made it could reach the settings.
// Throws std::filesystem::filesystem_error when the folder cannot be made or
// is refused.
void makeQuorvelSettingsFolder(const std::filesystem::path& folder);
