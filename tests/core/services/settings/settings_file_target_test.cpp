// Which links on the way to settings.json the store follows: only those that
// this user (or the system) made in a folder of this user's (or the
// system's); and a link that leads nowhere, in a loop or to no file is not
// used at all.

#include "services/settings/settings_file_target.h"

#include "file_bytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <filesystem>
#include <functional>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Another user of the machine, whom only root can make own something.
uid_t anotherUser()
{
    // Without an account named nobody, the number 65534 is used as it stands: lchown takes a
    // numeric owner and needs no account behind it.
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? nobody->pw_uid : 65534;
}

// Changes the owner of the path itself: lchown does not follow a link, so a link can be given away
// while the file it leads to stays this user's. A group of -1 leaves the group as it is. A failed
// assertion returns from this helper only, not from the test that called it.
void giveAway(const fs::path& path)
{
    ASSERT_EQ(::lchown(path.c_str(), anotherUser(), static_cast<gid_t>(-1)), 0) << path;
}

// One arrangement of files and the answer it must get. A refused row is judged by its refusal
// alone; its path and throughLink are not compared.
struct Layout {
    const char* name;
    // Set for the rows that call giveAway, because handing a file to another user takes root's
    // rights.
    bool needsRoot;
    // Lays out root/folder/settings.json (folder exists, empty) and
    // root/dotfiles/settings.json (a settings file of the user's).
    std::function<void(const fs::path& root)> make;
    // Where the settings are, relative to root; empty when refused.
    fs::path expected;
    // Concerns the last step of the path: true where settings.json is itself a link, false where
    // only the folder above it is one, as in ownFolderLink.
    bool throughLink;
    // An empty code, written {} in the table, tests as false and means that the path is accepted.
    std::error_code refusal;
};

class SettingsFileTargetTest : public testing::TestWithParam<Layout> { };

} // namespace

TEST_P(SettingsFileTargetTest, FollowsOnlyLinksOfThisUsersAndRefusesTheRest)
{
    const Layout& layout = GetParam();
    if (layout.needsRoot && ::geteuid() != 0) {
        GTEST_SKIP() << "only root can make files another user's";
    }
    QTemporaryDir temporary;
    // The temporary folder may itself lie behind a link. Resolving it first keeps links outside
    // the layout from making target.path differ from root / expected.
    const fs::path root = fs::canonical(temporary.path().toStdString());
    fs::create_directories(root / "folder");
    fs::create_directories(root / "dotfiles");
    // Must exist before make runs, since several layouts lead their links to this file.
    writeBytes(root / "dotfiles" / "settings.json", "{}");
    layout.make(root);

    // The same path is asked for in every row; what differs is what make has put at or above it.
    const SettingsFileTarget target = settingsFileTarget(root / "folder" / "settings.json");
    EXPECT_EQ(target.refusal, layout.refusal) << target.refusal.message();
    if (!layout.refusal) {
        EXPECT_EQ(target.path, root / layout.expected);
        EXPECT_EQ(target.throughLink, layout.throughLink);
    }
}

// The last argument turns each row's name into the test's name, so names must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, SettingsFileTargetTest,
    testing::Values(
        Layout{"noFileYet", false, [](const fs::path&) {}, "folder/settings.json", false, {}},
        Layout{"plainFile", false, [](const fs::path& root) { writeBytes(root / "folder/settings.json", "{}"); },
            "folder/settings.json", false, {}},
        Layout{"ownRelativeLink", false,
            [](const fs::path& root) { fs::create_symlink("../dotfiles/settings.json", root / "folder/settings.json"); },
            "dotfiles/settings.json", true, {}},
        Layout{"ownLinkToALink", false,
            [](const fs::path& root) {
                // Two links in a row: folder/settings.json leads to dotfiles/current.json, which
                // leads to dotfiles/settings.json. The expected path is the end of the chain, not
                // the first stop.
                fs::create_symlink(root / "dotfiles/settings.json", root / "dotfiles/current.json");
                fs::create_symlink(root / "dotfiles/current.json", root / "folder/settings.json");
            },
            "dotfiles/settings.json", true, {}},
        Layout{"ownFolderLink", false,
            [](const fs::path& root) {
                // The name must be free before a link can take it; fs::remove manages that because
                // the folder is still empty.
                fs::remove(root / "folder");
                fs::create_directory_symlink("dotfiles", root / "folder");
            },
            "dotfiles/settings.json", false, {}},
        Layout{"danglingLink", false,
            [](const fs::path& root) {
                fs::create_symlink("/media/unmounted/dotfiles/settings.json", root / "folder/settings.json");
            },
            {}, true, SettingsLinkRefusal::leadsNowhere},
        Layout{"linkInALoop", false,
            [](const fs::path& root) {
                // Each target is relative to the folder of its link, so settings.json leads to
                // other.json and that leads back to settings.json.
                fs::create_symlink("other.json", root / "folder/settings.json");
                fs::create_symlink("settings.json", root / "folder/other.json");
            },
            {}, true, SettingsLinkRefusal::leadsNowhere},
        Layout{"linkToAFolder", false,
            [](const fs::path& root) { fs::create_directory_symlink(root / "dotfiles", root / "folder/settings.json"); },
            {}, true, SettingsLinkRefusal::leadsToNoFile},
        Layout{"linkToADevice", false,
            [](const fs::path& root) { fs::create_symlink("/dev/zero", root / "folder/settings.json"); }, {}, true,
            SettingsLinkRefusal::leadsToNoFile},
        Layout{"linkOfAnotherUser", true,
            [](const fs::path& root) {
                // The link and its target are both made by this user, then the link alone changes
                // hands; that one owner is enough for a refusal.
                fs::create_symlink(root / "dotfiles/settings.json", root / "folder/settings.json");
                giveAway(root / "folder/settings.json");
            },
            {}, true, SettingsLinkRefusal::untrusted},
        Layout{"ownLinkInAFolderOfAnotherUser", true,
            [](const fs::path& root) {
                // The reverse of the case above: the link stays this user's, but the folder that
                // holds it does not, and the link is refused all the same.
                fs::create_symlink(root / "dotfiles/settings.json", root / "folder/settings.json");
                giveAway(root / "folder");
            },
            {}, true, SettingsLinkRefusal::untrusted},
        Layout{"plainFileInAFolderOfAnotherUser", true,
            [](const fs::path& root) {
                // The folder's owner matters only where a link is followed: with a plain file in
                // the same kind of folder, the path is accepted.
                writeBytes(root / "folder/settings.json", "{}");
                giveAway(root / "folder");
            },
            "folder/settings.json", false, {}},
        Layout{"folderLinkOfAnotherUser", true,
            [](const fs::path& root) {
                // Here settings.json is a plain file reached through a foreign link one level up,
                // so checking the last step of the path alone would miss it. giveAway changes the
                // link named folder, not dotfiles.
                fs::remove(root / "folder");
                fs::create_directory_symlink("dotfiles", root / "folder");
                giveAway(root / "folder");
            },
            {}, true, SettingsLinkRefusal::untrusted}),
    [](const testing::TestParamInfo<Layout>& param) { return std::string(param.param.name); });
