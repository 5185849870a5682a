#include "services/settings/settings_file_loader.h"
#include "services/settings/settings_file_target.h"
#include "services/settings/settings_file_writer.h"
#include "support/check.h"
#include "support/system_program.h"

#include <fstream>
#include <sstream>

// The settings write protocol on Windows rename semantics: the rename must
// replace an existing settings.json, a refused rename falls back to copy and
// delete, a temporary file is only ever made new, and a settings.json that is
// a link is written where it leads.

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
    for (const auto& entry : fs::directory_iterator(folder)) {
        fs::remove_all(entry.path());
    }
    return folder / "settings.json";
}

// Whether the write left nothing but target in its folder.
bool aloneInItsFolder(const fs::path& target)
{
    int files = 0;
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        files += entry.path().filename() == target.filename() ? 1 : 100;
    }
    return files == 1;
}

std::error_code refuseRename(const fs::path&, const fs::path&)
{
    return std::make_error_code(std::errc::permission_denied);
}

// Makes a symbolic link named link in folder, leading to target. Wine makes
// none itself (its CreateSymbolicLinkW does nothing), so the system's own
// ln does, which Wine starts beside itself: the process it hands back ends
// at once, so the link is waited for.
bool makeLink(const fs::path& folder, const std::wstring& target, const std::wstring& link)
{
    std::wstring commandLine = L"ln -s " + target + L" " + link;
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(L"Z:\\bin\\ln", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
            folder.c_str(), &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    for (int wait = 0; wait < 300 && !fs::exists(folder / link); ++wait)
        Sleep(100);
    return fs::exists(folder / link);
}

} // namespace

TEST_CASE(renameReplacesAnExistingSettingsFile)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-rename");
    writeFile(target, "{\"locale\": \"en\"}");
    writeSettingsFile(target, "{\n  \"locale\": \"ru\"\n}");
    CHECK_EQ(contentOf(target), std::string("{\n  \"locale\": \"ru\"\n}"));
    CHECK(aloneInItsFolder(target));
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
    CHECK(aloneInItsFolder(target));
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
    CHECK(aloneInItsFolder(target));
}

TEST_CASE(abandonedTemporaryFileIsRemovedAndAnotherWritersIsNot)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-abandoned");
    const fs::path abandoned = target.string() + ".tmp";
    const fs::path current = target.string() + ".0123456789abcdef.tmp";
    writeFile(abandoned, "left over by a writer that was stopped");
    writeFile(current, "another writer's, under way");
    fs::last_write_time(
        abandoned, fs::file_time_type::clock::now() - abandonedTemporaryAge - std::chrono::minutes(1));
    writeSettingsFile(target, "{}");
    CHECK_EQ(contentOf(target), std::string("{}"));
    CHECK(!fs::exists(abandoned));
    CHECK_EQ(contentOf(current), std::string("another writer's, under way"));
}

TEST_CASE(newFileIsNeverMadeOverWhatIsThere)
{
    const fs::path target = freshSettingsFile(L"korvane-settings-new-file");
    const fs::path taken = target.string() + ".0123456789abcdef.tmp";
    writeFile(taken, "another writer's");
    std::error_code refusal;
    try {
        writeNewFile(taken, "{}");
    } catch (const fs::filesystem_error& error) {
        refusal = error.code();
    }
    CHECK(refusal == std::errc::file_exists);
    CHECK_EQ(contentOf(taken), std::string("another writer's"));
}

TEST_CASE(failureToCreateTheTemporaryFileIsReported)
{
    const fs::path target
        = freshSettingsFile(L"korvane-settings-blocked").parent_path() / "gone" / "settings.json";
    bool thrown = false;
    try {
        writeSettingsFile(target, "new");
    } catch (const fs::filesystem_error& error) {
        thrown = isTemporaryFileOf(target, error.path1());
    }
    CHECK(thrown);
}

TEST_CASE(linkedSettingsFileIsWrittenWhereItLeads)
{
    // Kept with the user's other dotfiles, linked into place.
    const fs::path target = freshSettingsFile(L"korvane-settings-linked");
    const fs::path dotfile = target.parent_path() / "dotfiles" / "settings.json";
    fs::create_directory(dotfile.parent_path());
    writeFile(dotfile, "{\"locale\": \"en\"}");
    CHECK(makeLink(target.parent_path(), L"dotfiles/settings.json", L"settings.json"));
    CHECK_EQ(contentOf(target), std::string("{\"locale\": \"en\"}"));

    const SettingsFileTarget linked = settingsFileTarget(target);
    CHECK(linked.throughLink && !linked.refusal);
    writeSettingsFile(linked.path, "{\n  \"locale\": \"ru\"\n}");
    CHECK_EQ(contentOf(dotfile), std::string("{\n  \"locale\": \"ru\"\n}"));
    CHECK_EQ(contentOf(target), std::string("{\n  \"locale\": \"ru\"\n}"));
    // A file that is no link is its own, however the folder is spelled.
    const fs::path plain = freshSettingsFile(L"korvane-settings-plain");
    writeFile(plain, "{}");
    const SettingsFileTarget own = settingsFileTarget(plain);
    CHECK(fs::equivalent(own.path, plain) && !own.throughLink && !own.refusal);
}

TEST_CASE(linkToAFileThatIsNotSettingsIsUnavailableAndLeftAsItIs)
{
    // A link gone astray, or planted: a file of the user's that is no
    // settings file must never be set aside or replaced.
    const fs::path target = freshSettingsFile(L"korvane-settings-astray");
    const fs::path profile = target.parent_path() / "home" / "profile.ps1";
    fs::create_directory(profile.parent_path());
    writeFile(profile, "Set-Alias ll Get-ChildItem\r\n");
    CHECK(makeLink(target.parent_path(), L"home/profile.ps1", L"settings.json"));
    const SettingsFileTarget linked = settingsFileTarget(target);
    CHECK(linked.throughLink);
    const LoadedSettingsFile loaded = loadSettingsFile(linked, std::chrono::milliseconds(0));
    CHECK(loaded.outcome == LoadedSettingsFile::Outcome::unavailable);
    CHECK(loaded.error == SettingsLinkRefusal::leadsToNoSettings);
    CHECK_EQ(contentOf(profile), std::string("Set-Alias ll Get-ChildItem\r\n"));
}
