/*
 * Runs the settings writer in a temporary folder and checks what is on disk afterwards: the new
 * text, the old text after a failure, and which names remain. The fixture sets up the settings
 * folder and, outside it, a file that must keep its content whatever links lead to it. Some tests
 * go through the whole write, with the rename replaced where it has to fail; others call the step
 * that makes a new file, or the name check that decides which leftovers belong to a target.
 */
#include "services/settings/settings_file_writer.h"

#include "file_bytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Passed to writeSettingsFile in place of the real rename. It reports an error and moves nothing,
// which leaves the writer only its other way to replace the file.
std::error_code refuseRename(const fs::path&, const fs::path&)
{
    return std::make_error_code(std::errc::permission_denied);
}

// Members are initialised in the order of their declaration, so root_ has to stay first: the paths
// below are built from it. Its destructor removes the whole tree after each test.
class SettingsFileWriter : public testing::Test {
protected:
    QTemporaryDir root_;
    fs::path folder_ = fs::path(root_.path().toStdString()) / "settings";
    fs::path target_ = folder_ / "settings.json";
    // The temporary name without a middle part. The tests plant a link or a leftover here.
    fs::path oldTemporary_ = folder_ / "settings.json.tmp";
    // Outside the settings folder, where a planted link would send a write.
    fs::path victim_ = fs::path(root_.path().toStdString()) / "victim";

    void SetUp() override
    {
        fs::create_directory(folder_);
        writeBytes(victim_, "not yours");
    }

    // Sorted, because a directory iterator gives its entries in no particular order. Links are
    // listed under their own names, wherever they lead.
    std::vector<std::string> namesInFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Sets the file's time one minute beyond the age at which a temporary file counts as
    // abandoned. last_write_time follows links, so calling this on a link would age the file
    // behind it.
    void makeOld(const fs::path& path) const
    {
        fs::last_write_time(path, fs::file_time_type::clock::now() - abandonedTemporaryAge - 1min);
    }
};

// Something that already sits at the name of a new file. plant is a plain function pointer, so the
// lambdas in the table can't capture; they get the victim's path as an argument.
struct Occupant {
    const char* name;
    void (*plant)(const fs::path& at, const fs::path& victim);
};

class SettingsFileWriterOccupiedName : public SettingsFileWriter,
                                       public testing::WithParamInterface<Occupant> { };

} // namespace

TEST_F(SettingsFileWriter, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    writeBytes(target_, "{\n  \"locale\": \"en\"\n}");
    writeSettingsFile(target_, "{\n  \"locale\": \"de\"\n}");
    EXPECT_EQ(readBytes(target_), "{\n  \"locale\": \"de\"\n}");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsFileWriter, NeverWritesThroughALinkPlantedAtTheOldTemporaryName)
{
    fs::create_symlink(victim_, oldTemporary_);
    writeSettingsFile(target_, "{}");
    EXPECT_EQ(readBytes(target_), "{}");
    // Had the writer used the old name and renamed what was there, the settings file would now be
    // the planted link itself.
    EXPECT_FALSE(fs::is_symlink(target_));
    EXPECT_EQ(readBytes(victim_), "not yours");
    EXPECT_TRUE(fs::is_symlink(oldTemporary_));
}

// Whatever already has the name a write picks for its temporary file.
TEST_P(SettingsFileWriterOccupiedName, NewFileIsNeverMadeThroughWhatIsThere)
{
    // A fixed name handed straight to writeNewFile makes the collision certain.
    const fs::path name = folder_ / "settings.json.0123456789abcdef.tmp";
    GetParam().plant(name, victim_);
    try {
        writeNewFile(name, "{\n  \"locale\": \"de\"\n}");
        FAIL() << "the file was made";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_exists);
        EXPECT_EQ(error.path1(), name);
    }
    EXPECT_EQ(readBytes(victim_), "not yours");
    // In the danglingLink case, an open that creates files through links would have made this one.
    // In the other cases it is absent anyway.
    EXPECT_FALSE(fs::exists(folder_ / "dangling"));
}

INSTANTIATE_TEST_SUITE_P(Occupants, SettingsFileWriterOccupiedName,
    testing::Values(Occupant{"linkToAFile",
                        [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
        Occupant{"danglingLink",
            [](const fs::path& at, const fs::path&) {
                fs::create_symlink(at.parent_path() / "dangling", at);
            }},
        Occupant{"file", [](const fs::path& at, const fs::path&) { writeBytes(at, "another write's"); }}),
    [](const testing::TestParamInfo<Occupant>& param) { return std::string(param.param.name); });

TEST_F(SettingsFileWriter, CopiesOverTheFileWhenTheRenameIsRefused)
{
    // The old content is far longer than the new, so a copy that failed to cut the file short
    // would leave a tail of o's behind the closing brace.
    writeBytes(target_, std::string(4096, 'o'));
    writeSettingsFile(target_, "{\n  \"themeMode\": \"dark\"\n}", refuseRename);
    EXPECT_EQ(readBytes(target_), "{\n  \"themeMode\": \"dark\"\n}");
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsFileWriter, FailsWhenNeitherRenameNorCopyCanReplaceTheFileAndLeavesNoTemporaryBehind)
{
    // A folder in the file's place takes neither.
    fs::create_directories(target_ / "occupied");
    // The folder at target_ isn't empty, so a file can neither be renamed over it nor copied into
    // its place. The temporary file must still be gone when the error arrives.
    EXPECT_THROW(writeSettingsFile(target_, "{}"), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(target_ / "occupied"));
    EXPECT_EQ(namesInFolder(), std::vector<std::string>{"settings.json"});
}

TEST_F(SettingsFileWriter, FailsBeforeTouchingTheFileWhenTheTemporaryCannotBeMade)
{
    // The longest name the system takes leaves no room for a temporary one.
    const fs::path target = folder_ / std::string(255, 's');
    // A name of 255 bytes is just allowed, so the settings file itself can be made; any suffix
    // takes the temporary name over the limit.
    writeBytes(target, "{}");
    try {
        writeSettingsFile(target, "{\n  \"locale\": \"de\"\n}");
        FAIL() << "the write succeeded";
    } catch (const fs::filesystem_error& error) {
        // The error names the temporary file rather than the target, which shows that the write
        // stopped before the old settings were opened.
        EXPECT_TRUE(isTemporaryFileOf(target, error.path1())) << error.path1();
        EXPECT_EQ(error.code(), std::errc::filename_too_long);
    }
    EXPECT_EQ(readBytes(target), "{}");
}

TEST_F(SettingsFileWriter, RemovesAbandonedTemporaryFilesOnly)
{
    // Each leftover differs in one respect: abandoned is old, current is recent, link is not a
    // regular file, and foreign belongs to another target although it is old.
    const fs::path abandoned = folder_ / "settings.json.00000000deadbeef.tmp";
    const fs::path current = folder_ / "settings.json.00000000cafebabe.tmp";
    const fs::path link = folder_ / "settings.json.link.tmp";
    const fs::path foreign = folder_ / "other.json.0000000000000000.tmp";
    for (const fs::path& file : {abandoned, current, oldTemporary_, foreign}) {
        writeBytes(file, "left over");
    }
    fs::create_symlink(victim_, link);
    // victim_ is aged so that the link would look abandoned to code that reads the time through
    // it. The link itself is not passed to makeOld.
    for (const fs::path& old : {abandoned, oldTemporary_, foreign, victim_}) {
        makeOld(old);
    }

    // Clearing up is part of an ordinary write; no separate call is made for it.
    writeSettingsFile(target_, "{}");

    // Of the planted files, only abandoned and oldTemporary_ are gone.
    EXPECT_EQ(namesInFolder(),
        (std::vector<std::string>{"other.json.0000000000000000.tmp", "settings.json",
            "settings.json.00000000cafebabe.tmp", "settings.json.link.tmp"}));
    EXPECT_EQ(readBytes(victim_), "not yours");
}

TEST(SettingsFileWriterNames, TemporaryFilesOfATargetAreKnownByName)
{
    const fs::path target = "/folder/settings.json";
    // A match starts with the target's name and a dot and ends in .tmp; what lies between is free
    // and may be absent. In settings.json.tmp one dot serves both parts.
    for (const char* ours :
        {"settings.json.tmp", "settings.json.0123456789abcdef.tmp", "settings.json.x.tmp"}) {
        EXPECT_TRUE(isTemporaryFileOf(target, fs::path("/folder") / ours)) << ours;
    }
    // Near misses: no dot before tmp, something after .tmp, a shorter or longer base name, and the
    // start without the ending.
    for (const char* other : {"settings.json", "settings.jsontmp", "settings.json.tmp.bak", "settings.tmp",
             "xsettings.json.tmp", "settings.json."}) {
        EXPECT_FALSE(isTemporaryFileOf(target, fs::path("/folder") / other)) << other;
    }
}
