#include "services/settings/settings_file_writer.h"
#include "support/check.h"
#include "support/system_program.h"

#include <fstream>
#include <sstream>

// The settings write protocol on Windows rename semantics: the rename must
// replace an existing settings.json, and a refused rename falls back to copy
// and delete.

namespace fs = std::filesystem;

namespace {

std::string contentOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& content)
{
    std::ofstream(path, std::ios::binary) << content;
}

fs::path freshSettingsFile(const wchar_t* name)
{
    const fs::path folder = fs::path(freshTemporaryFolder(name));
    fs::remove_all(folder / "settings.json");
    fs::remove_all(folder / "settings.json.tmp");
    return folder / "settings.json";
}

std::error_code refuseRename(const fs::path&, const fs::path&)
{
    return std::make_error_code(std::errc::permission_denied);
}

} // namespace

TEST_CASE(renameReplacesAnExistingSettingsFile)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-rename");
    writeFile(target, "{\"locale\": \"en\"}");
    writeSettingsFile(target, "{\n  \"locale\": \"ru\"\n}");
    CHECK_EQ(contentOf(target), std::string("{\n  \"locale\": \"ru\"\n}"));
    CHECK(!fs::exists(target.string() + ".tmp"));
}

TEST_CASE(renameReplacingSucceedsOverAnExistingFile)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-replace");
    const fs::path source = target.parent_path() / "incoming";
    writeFile(target, "old");
    writeFile(source, "new");
    CHECK(!renameReplacing(source, target));
    CHECK_EQ(contentOf(target), std::string("new"));
    CHECK(!fs::exists(source));
}

TEST_CASE(refusedRenameFallsBackToCopyAndDelete)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-fallback");
    writeFile(target, "old");
    writeSettingsFile(target, "{\"themeMode\": \"dark\"}", refuseRename);
    CHECK_EQ(contentOf(target), std::string("{\"themeMode\": \"dark\"}"));
    CHECK(!fs::exists(target.string() + ".tmp"));
}

TEST_CASE(fileHeldOpenByAnotherProgramStillGetsTheNewContent)
{
    // Another program reading settings.json with read and write sharing but
    // without delete sharing: Windows refuses the rename over it.
    const fs::path target = freshSettingsFile(L"korvane-settings-held");
    writeFile(target, "old");
    const HANDLE reader = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    CHECK(reader != INVALID_HANDLE_VALUE);
    writeSettingsFile(target, "new");
    CloseHandle(reader);
    CHECK_EQ(contentOf(target), std::string("new"));
    CHECK(!fs::exists(target.string() + ".tmp"));
}

TEST_CASE(staleTemporaryFileIsOverwritten)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-stale");
    writeFile(target.string() + ".tmp", "left over from an earlier failure, and longer than the new text");
    writeSettingsFile(target, "{}");
    CHECK_EQ(contentOf(target), std::string("{}"));
    CHECK(!fs::exists(target.string() + ".tmp"));
}

TEST_CASE(failureToCreateTheTemporaryFileIsReported)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-blocked");
    writeFile(target, "old");
    fs::create_directory(target.string() + ".tmp");
    bool thrown = false;
    try {
        writeSettingsFile(target, "new");
    } catch (const fs::filesystem_error&) {
        thrown = true;
    }
    CHECK(thrown);
    CHECK_EQ(contentOf(target), std::string("old"));
    fs::remove(target.string() + ".tmp");
}
