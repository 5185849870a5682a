#pragma once

#include <string>

// The settings folder that the application's store will use, named one way
// only, as Windows compares names: absolute (a relative QUORVEL_DATA_DIR
// taken from the working folder), without a trailing backslash, with the
// existing part of the path as the file system names it (links, junctions
// and short 8.3 names resolved), and in upper case, so that every spelling of
// one folder gives one key and one running program.
std::wstring SettingsFolderKey(const std::wstring& folder);

// The key of the folder the environment names for this program.
std::wstring SettingsFolderKey();
