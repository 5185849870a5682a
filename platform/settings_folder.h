#pragma once

#include <filesystem>

// The folder that holds an application's settings.json, as the process
// environment names it: QUORVEL_DATA_DIR when set and not empty (without the
// maker's level), else APPDATA, else on other systems than Windows the
// per-user configuration folder (XDG_CONFIG_HOME when absolute, else
// ~/.config), else the temporary folder, each followed by the maker's folder
// "Quorvel"; then the application's id. Variables are taken as the system
// spells them (on Linux byte for byte). Creates nothing.
//
// The settings store keeps its file there, and the host keeps one program
// running per folder, so both ask this one function.
std::filesystem::path quorvelSettingsFolder(const std::filesystem::path& applicationId);
