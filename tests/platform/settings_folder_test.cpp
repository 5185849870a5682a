// The settings folder when no per-user folder is named (no HOME, no
// XDG_CONFIG_HOME): a folder of the user's own in the temporary folder, made
// for the user alone, and refused when someone else could have made it or
// could reach into it.

#include "settings_folder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const deciding[] = {"QUORVEL_DATA_DIR", "APPDATA", "XDG_CONFIG_HOME", "HOME", "TMPDIR"};

// The environment of a desk without a home folder, with the temporary
// folder of the test's own; put back as it was afterwards.
class WithoutHome : public testing::Test {
protected:
    WithoutHome()
    {
        for (const char* name : deciding) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("TMPDIR", temporary_.c_str(), 1);
    }
    ~WithoutHome() override
    {
        for (std::size_t i = 0; i < std::size(deciding); ++i) {
            if (saved_[i]) {
                ::setenv(deciding[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(deciding[i]);
            }
        }
    }

    QTemporaryDir root_;
    const fs::path temporary_ = fs::path(root_.path().toStdString());
    const fs::path own_ = temporary_ / ("Quorvel-" + std::to_string(::geteuid()));

private:
    std::vector<std::optional<std::string>> saved_;
};

mode_t modeOf(const fs::path& path)
{
    struct stat status { };
    ::lstat(path.c_str(), &status);
    return status.st_mode & 07777;
}

struct Planted {
    const char* name;
    bool needsRoot;
    // What stands at the user's own folder's name before the first start.
    std::function<void(const fs::path& own, const fs::path& temporary)> make;
};

class WithoutHomePlanted : public WithoutHome, public testing::WithParamInterface<Planted> { };

} // namespace

TEST_F(WithoutHome, TheSettingsGoToAFolderOfTheUsersOwnMadeForTheUserAlone)
{
    const fs::path folder = quorvelSettingsFolder("korvane");
    EXPECT_EQ(folder, own_ / "korvane");
    EXPECT_FALSE(fs::exists(own_));
    makeQuorvelSettingsFolder(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(modeOf(own_), 0700u);
    // Made once, it serves every later start.
    makeQuorvelSettingsFolder(folder);
}

TEST_P(WithoutHomePlanted, AFolderSomeoneElseCouldReachIsRefused)
{
    if (GetParam().needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can make a folder another user's";
    }
    GetParam().make(own_, temporary_);
    const fs::path folder = quorvelSettingsFolder("korvane");
    EXPECT_THROW(makeQuorvelSettingsFolder(folder), fs::filesystem_error);
    EXPECT_FALSE(fs::exists(folder));
}

INSTANTIATE_TEST_SUITE_P(Planted, WithoutHomePlanted,
    testing::Values(
        Planted{"anotherUsersFolder", true,
            [](const fs::path& own, const fs::path&) {
                fs::create_directory(own);
                fs::permissions(own, fs::perms::owner_all);
                const passwd* nobody = ::getpwnam("nobody");
                ASSERT_EQ(::chown(own.c_str(), nobody ? nobody->pw_uid : 65534, static_cast<gid_t>(-1)), 0);
            }},
        Planted{"ownFolderOpenToOthers", false,
            [](const fs::path& own, const fs::path&) {
                fs::create_directory(own);
                fs::permissions(own, fs::perms::all);
            }},
        Planted{"ownFolderOthersMayRead", false,
            [](const fs::path& own, const fs::path&) {
                fs::create_directory(own);
                fs::permissions(own, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
            }},
        Planted{"linkToAPrivateFolder", false,
            [](const fs::path& own, const fs::path& temporary) {
                fs::create_directory(temporary / "elsewhere");
                fs::permissions(temporary / "elsewhere", fs::perms::owner_all);
                fs::create_directory_symlink(temporary / "elsewhere", own);
            }},
        Planted{"file", false, [](const fs::path& own, const fs::path&) { std::ofstream(own) << "x"; }}),
    [](const testing::TestParamInfo<Planted>& param) { return std::string(param.param.name); });

TEST_F(WithoutHome, ANamedFolderIsTakenAsItIs)
{
    // The user named it: whether others may read it is the user's choice.
    ::setenv("QUORVEL_DATA_DIR", (temporary_ / "shared").c_str(), 1);
    fs::create_directory(temporary_ / "shared");
    fs::permissions(temporary_ / "shared", fs::perms::all);
    const fs::path folder = quorvelSettingsFolder("korvane");
    EXPECT_EQ(folder, temporary_ / "shared" / "korvane");
    makeQuorvelSettingsFolder(folder);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_FALSE(fs::exists(own_));
}
