#include "settings_folder_key.h"

#include "settings_folder.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

QByteArray settingsFolderKey()
{
    // The application's id, under which its settings folder is named.
    const fs::path folder = quorvelSettingsFolder("korvane");
    std::error_code error;
    fs::path key = fs::absolute(folder, error);
    // Resolved as far as the folder exists now: a folder that does not exist
    // yet comes into being under the very name its existing part resolves to.
    if (fs::path resolved = fs::weakly_canonical(key, error); !error) {
        key = resolved;
    }
    key = key.lexically_normal();
    if (!key.has_filename()) {
        key = key.parent_path();
    }
    return QByteArray::fromStdString(key.native());
}
