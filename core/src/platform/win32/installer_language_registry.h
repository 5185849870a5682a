#pragma once

#include <optional>
#include <string>

// The language the installer recorded: the string value InstallerLanguage
// under Software\Quorvel\korvane, per user first, then machine-wide. An empty
// text under the user's key is a result of its own and ends the search.
// Nothing when neither root holds a string value that fits 63 characters.
std::optional<std::wstring> readInstallerLanguageFromRegistry();
