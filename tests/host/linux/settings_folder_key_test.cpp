// The key of the one-program rule: every way of naming one settings folder
// gives one key, and different folders give different keys, whichever
// variable decides the folder.

#include "settings_folder_key.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// The variables that may decide the folder. The fixture saves, sets and clears them together, so a
// value from the developer's own session cannot decide a case that leaves it out.
const char* const deciding[] = {"QUORVEL_DATA_DIR", "APPDATA", "XDG_CONFIG_HOME", "HOME"};

using Environment = std::map<std::string, std::string>;

class SettingsFolderKeyTest : public testing::Test {
protected:
    // Builds the tree that the spellings point into: two real folders, and a symbolic link to
    // each. The working folder moves to the root of that tree, because relative spellings such as
    // "real" are only meaningful from there.
    SettingsFolderKeyTest()
    {
        for (const char* name : deciding) {
            // A variable that is not set gets no entry, which use() later reads as "unset it". One
            // set to an empty string does get an entry and comes back empty.
            if (const char* value = std::getenv(name)) {
                saved_[name] = value;
            }
        }
        root_ = QFile::encodeName(folder_.path()).toStdString();
        std::filesystem::create_directories(root_ + "/real/korvane");
        std::filesystem::create_directories(root_ + "/home/.config");
        std::filesystem::create_symlink(root_ + "/real", root_ + "/link");
        std::filesystem::create_symlink(root_ + "/home", root_ + "/home-link");
        workingFolder_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
    }
    ~SettingsFolderKeyTest() override
    {
        // The working folder is left before folder_ is destroyed, since members go only after this
        // body has run and QTemporaryDir removes the tree then.
        std::filesystem::current_path(workingFolder_);
        use(saved_);
    }

    // Makes the environment match the map exactly for the deciding variables: a name without an
    // entry is unset, so nothing carries over from the case before.
    static void use(const Environment& environment)
    {
        for (const char* name : deciding) {
            const auto value = environment.find(name);
            if (value == environment.end()) {
                ::unsetenv(name);
            } else {
                ::setenv(name, value->second.c_str(), 1);
            }
        }
    }

    // The environment stays as set after the call; the next call or the destructor replaces it.
    QByteArray keyWith(const Environment& environment) const
    {
        use(environment);
        return settingsFolderKey();
    }

    QTemporaryDir folder_;
    std::string root_;
    std::filesystem::path workingFolder_;
    Environment saved_;
};

TEST_F(SettingsFolderKeyTest, everySpellingOfOneFolderGivesOneKey)
{
    const std::string& r = root_;
    // Each inner list names one folder. From root_, "./home/../real" and "real" both lead to root_
    // + "/real", and "/elsewhere" in HOME must not matter while an earlier variable decides.
    const std::vector<std::vector<Environment>> spellings = {
        {
            {{"QUORVEL_DATA_DIR", r + "/real"}},
            {{"QUORVEL_DATA_DIR", r + "/real/"}},
            {{"QUORVEL_DATA_DIR", r + "/link"}},
            {{"QUORVEL_DATA_DIR", "real"}},
            {{"QUORVEL_DATA_DIR", "./home/../real"}},
            {{"QUORVEL_DATA_DIR", r + "//real"}, {"HOME", "/elsewhere"}},
        },
        {
            {{"HOME", r + "/home"}},
            {{"HOME", r + "/home-link"}},
            {{"XDG_CONFIG_HOME", r + "/home/.config"}, {"HOME", "/elsewhere"}},
            {{"QUORVEL_DATA_DIR", ""}, {"HOME", r + "/home/"}},
        },
    };
    for (const auto& folder : spellings) {
        const QByteArray first = keyWith(folder.front());
        for (const Environment& spelling : folder) {
            SCOPED_TRACE(testing::PrintToString(spelling));
            EXPECT_EQ(keyWith(spelling), first);
        }
    }
}

TEST_F(SettingsFolderKeyTest, differentFoldersGiveDifferentKeys)
{
    const std::string& r = root_;
    // The same path under another variable counts as another folder: root_ + "/home" stands here
    // under QUORVEL_DATA_DIR, HOME and APPDATA, and must give three keys.
    const std::vector<Environment> folders = {
        {{"QUORVEL_DATA_DIR", r + "/real"}},
        {{"QUORVEL_DATA_DIR", r + "/home"}},
        // Alike once read as UTF-8 text.
        {{"QUORVEL_DATA_DIR", r + "/caf\xE9"}},
        {{"QUORVEL_DATA_DIR", r + "/caf\xE8"}},
        {{"HOME", r + "/home"}},
        {{"HOME", r + "/real"}},
        {{"APPDATA", r + "/home"}, {"HOME", r + "/home"}},
        {{"APPDATA", r + "/real"}, {"HOME", r + "/home"}},
    };
    std::set<QByteArray> keys;
    for (const Environment& folder : folders) {
        SCOPED_TRACE(testing::PrintToString(folder));
        // The insertion fails when the key is already in the set, so each folder is compared with
        // all those before it.
        EXPECT_TRUE(keys.insert(keyWith(folder)).second);
    }
}

} // namespace
