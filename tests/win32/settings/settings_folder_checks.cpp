#include "services/settings/settings_file_loader.h"
#include "services/settings/settings_file_reader.h"
#include "services/settings/settings_folder_lock.h"
#include "services/settings/unreadable_settings_file.h"
#include "support/check.h"
#include "support/system_program.h"

#include <fstream>
#include <stop_token>
#include <thread>

// What guards settings.json on Windows: only a small file on disk is read,
// anything else at its place is set aside whole, a file another program
// holds without sharing is only tried again, never taken for a broken one,
// and writers of any process take turns on the folder's lock, which a
// program closing stops waiting for.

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
    // What it is, not a refusal that may pass.
    CHECK(!folderThere.error);
}

namespace {

// Opens file as a program does that lets no one else read it meanwhile.
HANDLE openWithoutSharing(const fs::path& file)
{
    return CreateFileW(
        file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

TEST_CASE(aFileHeldWithoutSharingIsTriedAgainAndNeverUnreadable)
{
    const fs::path folder = freshFolder(L"korvane-settings-sharing");
    const fs::path file = folder / "settings.json";
    std::ofstream(file, std::ios::binary) << "{\"locale\": \"de\"}";

    HANDLE held = openWithoutSharing(file);
    CHECK(held != INVALID_HANDLE_VALUE);
    const SettingsFileBytes refused = readSettingsFile(file);
    CHECK(refused.exists && !refused.bytes);
    CHECK_EQ(refused.error.value(), static_cast<int>(ERROR_SHARING_VIOLATION));
    const LoadedSettingsFile stillHeld = loadSettingsFile(file, std::chrono::milliseconds(100));
    CHECK(stillHeld.outcome == LoadedSettingsFile::Outcome::unavailable);
    CHECK_EQ(stillHeld.error.value(), static_cast<int>(ERROR_SHARING_VIOLATION));

    // Let go of a moment later, as a scanner or a sync client does.
    std::thread release([&held] {
        Sleep(200);
        CloseHandle(held);
    });
    const LoadedSettingsFile loaded = loadSettingsFile(file, std::chrono::seconds(10));
    release.join();
    CHECK(loaded.outcome == LoadedSettingsFile::Outcome::read);
    CHECK(loaded.document.text("locale") == std::string("de"));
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

TEST_CASE(aStopEndsTheWaitForTheFolderLock)
{
    const fs::path folder = freshFolder(L"korvane-settings-lock-stop");
    const SettingsFolderLock held(folder);
    std::stop_source stop;
    std::thread stopper([&stop] {
        Sleep(100);
        stop.request_stop();
    });
    const ULONGLONG started = GetTickCount64();
    std::error_code refusal;
    try {
        const SettingsFolderLock waiting(folder, std::chrono::seconds(60), stop.get_token());
    } catch (const fs::filesystem_error& error) {
        refusal = error.code();
    }
    stopper.join();
    CHECK(refusal == std::errc::operation_canceled);
    CHECK(GetTickCount64() - started < 30000);
}
