#include "services/settings/settings_file_writer.h"

#include "file_bytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::error_code refuseRename(const fs::path&, const fs::path&)
{
    return std::make_error_code(std::errc::permission_denied);
}

class SettingsFileWriter : public testing::Test {
protected:
    QTemporaryDir folder_;
    fs::path target_ = fs::path(folder_.path().toStdString()) / "settings.json";
    fs::path temporary_ = fs::path(folder_.path().toStdString()) / "settings.json.tmp";
};

} // namespace

TEST_F(SettingsFileWriter, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    writeBytes(target_, "{\n  \"locale\": \"en\"\n}");
    writeSettingsFile(target_, "{\n  \"locale\": \"de\"\n}");
    EXPECT_EQ(readBytes(target_), "{\n  \"locale\": \"de\"\n}");
    EXPECT_FALSE(fs::exists(temporary_));
}

TEST_F(SettingsFileWriter, OverwritesALongerTemporaryLeftFromAnEarlierFailure)
{
    writeBytes(temporary_, std::string(4096, 'x'));
    writeSettingsFile(target_, "{}");
    EXPECT_EQ(readBytes(target_), "{}");
    EXPECT_FALSE(fs::exists(temporary_));
}

TEST_F(SettingsFileWriter, CopiesOverTheFileWhenTheRenameIsRefused)
{
    writeBytes(target_, std::string(4096, 'o'));
    writeSettingsFile(target_, "{\n  \"themeMode\": \"dark\"\n}", refuseRename);
    EXPECT_EQ(readBytes(target_), "{\n  \"themeMode\": \"dark\"\n}");
    EXPECT_FALSE(fs::exists(temporary_));
}

TEST_F(SettingsFileWriter, FailsWhenNeitherRenameNorCopyCanReplaceTheFile)
{
    // A folder in the file's place takes neither.
    fs::create_directories(target_ / "occupied");
    EXPECT_THROW(writeSettingsFile(target_, "{}"), fs::filesystem_error);
    EXPECT_TRUE(fs::is_directory(target_ / "occupied"));
}

TEST_F(SettingsFileWriter, FailsBeforeTouchingTheFileWhenTheTemporaryCannotBeMade)
{
    writeBytes(target_, "{}");
    fs::create_directory(temporary_);
    try {
        writeSettingsFile(target_, "{\n  \"locale\": \"de\"\n}");
        FAIL() << "the write succeeded";
    } catch (const fs::filesystem_error& error) {
        EXPECT_EQ(error.path1(), temporary_);
        EXPECT_EQ(error.code(), std::errc::is_a_directory);
    }
    EXPECT_EQ(readBytes(target_), "{}");
}
