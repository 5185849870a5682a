// The key of the one-program rule on Windows: every way of writing one
// settings folder gives one key, also before the folder exists.

#include "settings_folder_key.h"
#include "support/check.h"
#include "support/system_program.h"

#include <windows.h>

TEST_CASE(everySpellingOfOneSettingsFolderGivesOneKey)
{
    const std::wstring root = freshTemporaryFolder(L"korvane-folder-key");
    CreateDirectoryW((root + L"\\Data").c_str(), nullptr);
    CreateDirectoryW((root + L"\\Data\\korvane").c_str(), nullptr);
    wchar_t workingFolder[MAX_PATH]{};
    GetCurrentDirectoryW(MAX_PATH, workingFolder);
    SetCurrentDirectoryW(root.c_str());

    std::wstring lower = root;
    CharLowerBuffW(lower.data(), DWORD(lower.size()));
    const std::wstring key = SettingsFolderKey(root + L"\\Data\\korvane");
    for (const std::wstring& spelling : {
             lower + L"\\data\\KORVANE",
             root + L"\\Data\\korvane\\",
             std::wstring(L"Data\\korvane"),
             root + L"/Data/korvane",
             root + L"\\Other\\..\\Data\\.\\korvane",
         })
        CHECK(SettingsFolderKey(spelling) == key);
    CHECK(SettingsFolderKey(root + L"\\Data") != key);

    // A folder that is made later keeps the key it had before.
    const std::wstring before = SettingsFolderKey(lower + L"\\data\\later\\korvane");
    CreateDirectoryW((root + L"\\Data\\Later").c_str(), nullptr);
    CreateDirectoryW((root + L"\\Data\\Later\\korvane").c_str(), nullptr);
    CHECK(SettingsFolderKey(root + L"\\Data\\Later\\korvane") == before);

    SetCurrentDirectoryW(workingFolder);
}
