#pragma once

#include <QString>

#include <optional>

// The language the installer recorded for this program in the Windows
// registry (the user's value first, then the machine's), trimmed; may be
// empty. Nothing on a system without a registry, or when the value cannot be
// read.
std::optional<QString> readInstallerLanguage();
