#include "services/settings/settings_file_reader.h"
#include "services/settings/settings_folder_lock.h"
#include "services/settings/unreadable_settings_file.h"
#include "support/check.h"
#include "support/system_program.h"

#include <fstream>

// What guards settings.json on Windows: only a small file on disk is read,
// anything else at its place is set aside whole, and writers of any process
// take turns on the folder's lock.

namespace fs = std::filesystem;

namespace {

fs::path freshFolder(const wchar_t* name)
{
    const fs::path folder = fs::path(freshTemporaryFolder(name));
    for (const auto& entry : fs::directory_iterator(folder)) {
        fs::remove_all(entry.path());
    }
    return folder;
}

bool lockedWithin(const fs::path& folder, std::chrono::milliseconds patience)
{
    try {
        const SettingsFolderLock lock(folder, patience);
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

} // namespace

TEST_CASE(onlyASmallFileOnDiskIsRead)
{
    const fs::path folder = freshFolder(L"korvane-settings-read");
    const fs::path file = folder / "settings.json";
    CHECK(!readSettingsFile(file).exists);

    std::ofstream(file, std::ios::binary) << "{\"locale\": \"de\"}";
    const SettingsFileBytes small = readSettingsFile(file);
    CHECK(small.exists && small.bytes == std::string("{\"locale\": \"de\"}"));

    std::ofstream(file, std::ios::binary) << std::string(settingsFileLimit + 1, ' ');
    const SettingsFileBytes large = readSettingsFile(file);
    CHECK(large.exists && !large.bytes);

    fs::remove(file);
    fs::create_directory(file);
    const SettingsFileBytes folderThere = readSettingsFile(file);
    CHECK(folderThere.exists && !folderThere.bytes);
}

TEST_CASE(aFolderAtTheSettingsFilesPlaceIsSetAsideWhole)
{
    const fs::path folder = freshFolder(L"korvane-settings-aside");
    const fs::path file = folder / "settings.json";
    fs::create_directory(file);
    std::ofstream(file / "inside", std::ios::binary) << "kept";
    const fs::path aside = setUnreadableFileAside(file);
    CHECK(!fs::exists(file));
    CHECK(aside.filename().wstring().starts_with(L"settings.json.unreadable-"));
    std::ifstream kept(aside / "inside", std::ios::binary);
    std::string content;
    kept >> content;
    CHECK_EQ(content, std::string("kept"));
}

TEST_CASE(theFolderLockIsHeldByOneAtATime)
{
    const fs::path folder = freshFolder(L"korvane-settings-lock");
    {
        const SettingsFolderLock held(folder);
        CHECK(!lockedWithin(folder, std::chrono::milliseconds(50)));
    }
    CHECK(lockedWithin(folder, std::chrono::milliseconds(50)));
}
