/*
 * Runs JsonSettingsService against real files in a temporary folder and checks what it loads,
 * which bytes it writes, and how it behaves when the file, its folder, a link or the lock cannot
 * be used. A typical test puts bytes in place, constructs the service, sets values and compares
 * the file byte for byte. A value that was set shows in getString at once, while its future
 * finishes later. So a test waits on the future, polls the file, or lets the service go out of
 * scope, which ends its pending writes, before it looks at the result. Tests that expect a message
 * on standard error start capturing before the service reports anything and read the text
 * afterwards.
 */
#include "services/settings/json_settings_service.h"

#include "captured_standard_error.h"
#include "file_bytes.h"
#include "services/settings/settings_folder_lock.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// GoogleTest builds a new fixture for each test, so no test sees another's files. The members
// depend on their order: folder_ is computed from root_ and file_ from folder_. The services are
// locals of the test bodies, so they are gone before root_ removes the directory.
class JsonSettings : public testing::Test {
protected:
    QTemporaryDir root_;
    // Only root_ exists on disk at this point; both levels below it are still missing. Tests rely
    // on that to see the service create them, or to put something else in their place.
    fs::path folder_ = root_.filePath(QStringLiteral("Quorvel/korvane")).toStdString();
    fs::path file_ = folder_ / "settings.json";

    // Makes the folder first, because most tests call this before any service has created it. A
    // second call in the same test plays another program changing the file while the service is
    // running.
    void givenFile(const std::string& bytes)
    {
        fs::create_directories(file_.parent_path());
        writeBytes(file_, bytes);
    }
};

// The name becomes the end of the test's name, so it must be unique within the list and hold only
// letters, digits or underscores.
struct UnusableFile {
    const char* name;
    std::string bytes;
};

// WithParamInterface adds just the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from JsonSettings.
class JsonSettingsUnusableFile : public JsonSettings, public testing::WithParamInterface<UnusableFile> { };

} // namespace

TEST_F(JsonSettings, CreatesTheFolderAndWritesNothingBeforeTheFirstSet)
{
    JsonSettingsService settings(folder_);
    EXPECT_TRUE(fs::is_directory(file_.parent_path()));
    EXPECT_EQ(settings.settingsFile(), file_);
    // Asking for a key that was never set gives no value, and the check after it shows that asking
    // does not create the file either.
    EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), std::nullopt);
    EXPECT_FALSE(fs::exists(file_));
}

TEST_F(JsonSettings, FailsWhenTheFolderCannotBeCreated)
{
    // A regular file named like the parent folder makes it impossible to create the folder below
    // it, so the constructor itself must throw.
    writeBytes(fs::path(root_.filePath(QStringLiteral("Quorvel")).toStdString()), "a file, not a folder");
    EXPECT_THROW(JsonSettingsService settings(folder_), fs::filesystem_error);
}

TEST_F(JsonSettings, WritesTwoSpaceIndentedMembersInTheOrderKeysFirstAppeared)
{
    JsonSettingsService settings(folder_);
    // The futures of the first two sets are dropped. Waiting for the last one is enough, since an
    // earlier set has reached the file by the time a later one finishes.
    settings.setString(QStringLiteral("locale"), QStringLiteral("ru"));
    settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
    // Replacing a value keeps the member where it was.
    settings.setString(QStringLiteral("locale"), QStringLiteral("de")).waitForFinished();
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}");
    // No temporary file is left; the lock file stays for the next writer.
    std::set<fs::path> names;
    // Listed only after the wait above; during a write, a temporary file could still show up here.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        names.insert(entry.path().filename());
    }
    EXPECT_EQ(names, (std::set<fs::path>{"settings.json", "settings.json.lock"}));
}

TEST_F(JsonSettings, QuickSetsAreAllVisibleAtOnceAndAllReachTheFile)
{
    JsonSettingsService settings(folder_);
    const QFuture<void> first = settings.setString(QStringLiteral("themeMode"), QStringLiteral("light"));
    QFuture<void> second = settings.setString(QStringLiteral("locale"), QStringLiteral("ja"));
    // Nothing has been waited for yet, so these two reads must be answered from memory, whether or
    // not the file has been written.
    EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), QStringLiteral("light"));
    EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("ja"));
    second.waitForFinished();
    // Only the second future was waited for. The first must be done as well, which is what lets
    // callers wait for just their last change.
    EXPECT_TRUE(first.isFinished());
    EXPECT_EQ(readBytes(file_), "{\n  \"themeMode\": \"light\",\n  \"locale\": \"ja\"\n}");
}

TEST_F(JsonSettings, KeepsOtherMembersAndTypesAndWritesThemBack)
{
    // A number and an array are no strings, so getString gives nothing for them, just as for a
    // missing key. They must still survive a write of another member, nested content and order
    // included; only the layout changes to two-space indents.
    givenFile(R"({"themeMode": 2, "extra": [true, {"n": null}], "locale": "fr", "window": {}})");
    JsonSettingsService settings(folder_);
    EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), std::nullopt);
    EXPECT_EQ(settings.getString(QStringLiteral("extra")), std::nullopt);
    EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("fr"));
    settings.setString(QStringLiteral("locale"), QStringLiteral("de")).waitForFinished();
    EXPECT_EQ(readBytes(file_),
        "{\n"
        "  \"themeMode\": 2,\n"
        "  \"extra\": [\n"
        "    true,\n"
        "    {\n"
        "      \"n\": null\n"
        "    }\n"
        "  ],\n"
        "  \"locale\": \"de\",\n"
        "  \"window\": {}\n"
        "}");
}

TEST_F(JsonSettings, KeepsThePreferencesBesideValuesTheJsonLibraryCannotHold)
{
    givenFile(R"({"locale": "fr", "big": 1e400, "lone": "\ud800"})");
    JsonSettingsService settings(folder_);
    EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("fr"));
    settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark")).waitForFinished();
    EXPECT_EQ(readBytes(file_),
        "{\n  \"locale\": \"fr\",\n  \"big\": 1e400,\n  \"lone\": \"\\ud800\",\n  \"themeMode\": "
        "\"dark\"\n}");
}

TEST_F(JsonSettings, KeepsTextBeyondAsciiAsUtf8AcrossARestart)
{
    const QString value = QStringLiteral("caf\u00e9 \u65e5\u672c \"quoted\" \U0001F600");
    {
        JsonSettingsService settings(folder_);
        settings.setString(QStringLiteral("note"), value).waitForFinished();
    }
    EXPECT_EQ(readBytes(file_),
        "{\n  \"note\": \"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \\\"quoted\\\" \xF0\x9F\x98\x80\"\n}");
    // A second service on the same folder has nothing in memory from the first, so this value can
    // only come from the file.
    JsonSettingsService reloaded(folder_);
    EXPECT_EQ(reloaded.getString(QStringLiteral("note")), value);
}

TEST_F(JsonSettings, PendingWritesFinishBeforeTheStoreGoes)
{
    {
        JsonSettingsService settings(folder_);
        // No future is kept, so the end of the scope is the only thing that waits. The values run
        // from 0 to 19, and the last one set must be what the file holds; whether the ones before
        // it were written on the way is left open.
        for (int i = 0; i < 20; ++i) {
            settings.setString(QStringLiteral("count"), QString::number(i));
        }
    }
    EXPECT_EQ(readBytes(file_), "{\n  \"count\": \"19\"\n}");
}

TEST_F(JsonSettings, FailedWriteReportsTheFileErrorAndKeepsTheValue)
{
    JsonSettingsService settings(folder_);
    // With its folder gone, the write cannot make its temporary file.
    fs::remove_all(file_.parent_path());
    QFuture<void> failed = settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
    try {
        // Waiting on a failed future rethrows the exception stored in it, here in the test's own
        // thread.
        failed.waitForFinished();
        FAIL() << "the write succeeded";
    } catch (const fs::filesystem_error& error) {
        // The dot at the end asks for a name that goes on after settings.json, so an error naming
        // just the settings file would not match.
        EXPECT_NE(std::string(error.what()).find("settings.json."), std::string::npos) << error.what();
    }
    EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), QStringLiteral("dark"));

    // The next write carries the value the failed one could not store.
    fs::create_directories(file_.parent_path());
    // Sets a different key on purpose: themeMode can reach the file only because the service kept
    // it after the failure. It comes first since it was set first.
    settings.setString(QStringLiteral("locale"), QStringLiteral("ko")).waitForFinished();
    EXPECT_EQ(readBytes(file_), "{\n  \"themeMode\": \"dark\",\n  \"locale\": \"ko\"\n}");
}

TEST_P(JsonSettingsUnusableFile, LoadsAsEmptyAndStaysUntouchedUntilTheNextWrite)
{
    // The age set below matters for the cases that look cut off, such as the empty one. Freshly
    // written, they would count as a file another program is still writing, and the write further
    // down would fail instead of replacing them.
    givenFile(GetParam().bytes);
    // Left so long ago that no writer is still at it.
    fs::last_write_time(file_, fs::file_time_type::clock::now() - std::chrono::hours(1));
    {
        JsonSettingsService settings(folder_);
        // Several of the cases contain a locale in their text. None of it may be picked out: a
        // file is either read as a whole or counts as empty.
        EXPECT_EQ(settings.getString(QStringLiteral("locale")), std::nullopt);
    }
    EXPECT_EQ(readBytes(file_), GetParam().bytes);

    JsonSettingsService settings(folder_);
    settings.setString(QStringLiteral("themeMode"), QStringLiteral("system")).waitForFinished();
    // The new file holds the one new member and nothing from the old bytes.
    EXPECT_EQ(readBytes(file_), "{\n  \"themeMode\": \"system\"\n}");
}

// The array, string, number and null are valid JSON but no object. In notUtf8, E9 is no complete
// sequence, and in truncatedUtf8, C3 announces a second byte that a quote follows instead. The
// last case nests 100000 arrays, far enough that a loader recursing without a bound could run out
// of stack. The function at the end turns each name into the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(Files, JsonSettingsUnusableFile,
    testing::Values(UnusableFile{"empty", ""}, UnusableFile{"array", R"(["locale", "de"])"},
        UnusableFile{"bareString", R"("de")"}, UnusableFile{"number", "2"}, UnusableFile{"null", "null"},
        UnusableFile{"malformed", R"({"locale": "de",)"},
        UnusableFile{"trailingText", R"({"locale": "de"} x)"},
        UnusableFile{"notUtf8", "{\"locale\": \"d\xE9\"}"},
        UnusableFile{"truncatedUtf8", "{\"locale\": \"\xC3\"}"},
        UnusableFile{"comment", "// settings\n{\"locale\": \"de\"}"},
        UnusableFile{"nestedTooDeep",
            "{\"locale\": \"de\", \"deep\": " + std::string(100000, '[') + std::string(100000, ']') + "}"}),
    [](const testing::TestParamInfo<UnusableFile>& param) { return std::string(param.param.name); });

TEST_F(JsonSettings, UnreadableFileLoadsAsEmpty)
{
    // A folder where the file should be can be opened but not read.
    fs::create_directories(file_ / "occupied");
    JsonSettingsService settings(folder_);
    EXPECT_EQ(settings.getString(QStringLiteral("locale")), std::nullopt);
    EXPECT_TRUE(fs::is_directory(file_ / "occupied"));
}

TEST_F(JsonSettings, ClosingWhileAnotherProgramHoldsTheLockEndsInTimeAndSaysWhatWasNotSaved)
{
    givenFile("{\n  \"locale\": \"de\"\n}");
    // Captures from before the service exists until after it is gone, because the message about
    // unsaved changes comes while it closes.
    CapturedStandardError errors;
    std::vector<QFuture<void>> writes;
    const auto started = std::chrono::steady_clock::now();
    {
        // Declared before the service, so it is destroyed after it: the lock is still held during
        // the whole of the closing.
        const SettingsFolderLock held(folder_);
        JsonSettingsService settings(folder_, 300ms);
        for (const char* mode : {"light", "dark", "system", "light"}) {
            writes.push_back(settings.setString(QStringLiteral("themeMode"), QString::fromLatin1(mode)));
        }
    }
    // Each write alone would wait for the lock for seconds.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"de\"\n}");
    const QString said = errors.text();
    EXPECT_TRUE(
        said.contains(u"not saved before closing, because another program held the settings folder's lock"))
        << said.toStdString();
    // The four sets end in light, so that is the one change left to report. The check for dark
    // makes sure that values replaced since are not listed.
    EXPECT_TRUE(said.contains(u"themeMode \"light\"")) << said.toStdString();
    EXPECT_FALSE(said.contains(u"dark")) << said.toStdString();
    // The futures outlive the service. Each must have finished with an error, or a caller waiting
    // on one would hang for good or take the change for saved.
    for (QFuture<void>& write : writes) {
        EXPECT_TRUE(write.isFinished());
        EXPECT_THROW(write.waitForFinished(), std::exception);
    }
}

TEST_F(JsonSettings, ChangesQueuedBehindAHeldLockAreSavedWhenItComesFreeWhileClosing)
{
    givenFile("{\n  \"locale\": \"de\"\n}");
    // An optional lets the other thread give up the lock with reset() before the end of the test.
    std::optional<SettingsFolderLock> held(std::in_place, folder_);
    // Declared outside the scope below, so that it can be joined after the service has closed.
    std::thread release;
    {
        JsonSettingsService settings(folder_);
        settings.setString(QStringLiteral("themeMode"), QStringLiteral("light"));
        // Its write waits for the lock by now.
        std::this_thread::sleep_for(100ms);
        for (const char* mode : {"dark", "system", "light"}) {
            settings.setString(QStringLiteral("themeMode"), QString::fromLatin1(mode));
        }
        settings.setString(QStringLiteral("locale"), QStringLiteral("ja"));
        // Let go of while the store closes.
        release = std::thread([&held] {
            std::this_thread::sleep_for(200ms);
            held.reset();
        });
    }
    // Needed before the end of the test, since destroying a thread that was not joined ends the
    // program. It also makes sure the thread is done with held before that goes away.
    release.join();
    // The last value of each key wins: ja replaces de in its old place, and themeMode, which the
    // file did not have, follows with the light set last.
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"ja\",\n  \"themeMode\": \"light\"\n}");
}

TEST_F(JsonSettings, WritesThroughALinkToWhereItLeads)
{
    // Kept with the user's other dotfiles, linked into place.
    const fs::path dotfiles = fs::path(root_.path().toStdString()) / "dotfiles" / "korvane";
    fs::create_directories(dotfiles);
    writeBytes(dotfiles / "settings.json", "{\n  \"locale\": \"de\"\n}");
    fs::create_directories(folder_);
    // A relative target is resolved from the folder the link is in. Two levels up from
    // Quorvel/korvane is the temporary root, where dotfiles lies.
    fs::create_symlink(fs::path("../..") / "dotfiles" / "korvane" / "settings.json", file_);

    {
        JsonSettingsService settings(folder_);
        EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("de"));
        settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark")).waitForFinished();
    }
    // symlink_status looks at the link itself, where status would follow it. Renaming a new file
    // onto file_ would have put a regular file in place of the link.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_EQ(
        readBytes(dotfiles / "settings.json"), "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}");
    // The lock and the temporary files lie beside the file itself.
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        names.insert(entry.path().filename());
    }
    EXPECT_EQ(names, std::set<fs::path>{"settings.json"});
    names.clear();
    for (const auto& entry : fs::directory_iterator(dotfiles)) {
        names.insert(entry.path().filename());
    }
    EXPECT_EQ(names, (std::set<fs::path>{"settings.json", "settings.json.lock"}));
}

namespace {

// The names in folder, for a look at what a write left there.
std::set<fs::path> namesIn(const fs::path& folder)
{
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

// Waits up to ten seconds for the file to hold bytes.
bool holdsWithin(const fs::path& file, const std::string& bytes)
{
    // Polls because a retry the service makes by itself gives the test no future to wait on. 1000
    // tries of 10 ms make up the ten seconds.
    for (int tries = 0; tries < 1000 && readBytes(file) != bytes; ++tries) {
        std::this_thread::sleep_for(10ms);
    }
    // Reads once more, so that a change arriving during the last pause still counts.
    return readBytes(file) == bytes;
}

} // namespace

TEST_F(JsonSettings, ALinkToAFileThatIsNotSettingsLeavesItAsItIs)
{
    // A link gone astray, or planted: it leads to a file of the user's that
    // is no settings file.
    const fs::path home = fs::path(root_.path().toStdString()) / "home";
    fs::create_directories(home);
    const std::string profile = "# ~/.bashrc\nexport EDITOR=vi\n";
    writeBytes(home / ".bashrc", profile);
    fs::create_directories(folder_);
    fs::create_symlink(home / ".bashrc", file_);
    CapturedStandardError errors;
    {
        JsonSettingsService settings(folder_);
        EXPECT_EQ(settings.getString(QStringLiteral("locale")), std::nullopt);
        QFuture<void> first = settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
        // The write must fail rather than replace the user's file, and the checks after it show
        // that the value stays readable in memory all the same.
        EXPECT_THROW(first.waitForFinished(), fs::filesystem_error);
        EXPECT_EQ(settings.getString(QStringLiteral("themeMode")), QStringLiteral("dark"));
        QFuture<void> second = settings.setString(QStringLiteral("themeMode"), QStringLiteral("light"));
        EXPECT_THROW(second.waitForFinished(), fs::filesystem_error);
    }
    EXPECT_EQ(readBytes(home / ".bashrc"), profile);
    // With just the old name in both folders, the refused writes have left neither a lock file nor
    // a temporary file, beside the target or beside the link.
    EXPECT_EQ(namesIn(home), std::set<fs::path>{".bashrc"});
    EXPECT_EQ(namesIn(folder_), std::set<fs::path>{"settings.json"});
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    const QString said = errors.text();
    // One load and two writes met this file, yet the message may appear only once.
    EXPECT_EQ(said.count(u"does not read as settings"), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(u"not saved before closing")) << said.toStdString();
}

TEST_F(JsonSettings, ADanglingLinkIsUnavailableAndWrittenThroughOnceItLeadsToSettings)
{
    // Dotfiles on a drive that is not mounted yet.
    const fs::path dotfiles = fs::path(root_.path().toStdString()) / "media" / "dotfiles";
    fs::create_directories(folder_);
    fs::create_symlink(dotfiles / "settings.json", file_);
    CapturedStandardError errors;
    // Stays alive to the end of the test, because the change that reaches the file later comes
    // from this same instance.
    JsonSettingsService settings(folder_);
    QFuture<void> write = settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
    EXPECT_THROW(write.waitForFinished(), fs::filesystem_error);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
    EXPECT_EQ(namesIn(folder_), std::set<fs::path>{"settings.json"});

    // Mounted: the change reaches it without another.
    fs::create_directories(dotfiles);
    writeBytes(dotfiles / "settings.json", "{\n  \"locale\": \"de\"\n}");
    // The expected text holds both sides: locale from the file that has just appeared, and
    // themeMode from the set that failed before.
    EXPECT_TRUE(holdsWithin(dotfiles / "settings.json", "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(file_)));
}

TEST_F(JsonSettings, AFileThatCannotBeReadAtStartIsLeftAndTheChangesReachItOnceItReads)
{
    // Another program is still writing it, and takes longer than the store
    // tries again at start.
    givenFile("{\n  \"locale\": \"de\",\n  \"theme");
    CapturedStandardError errors;
    {
        JsonSettingsService settings(folder_);
        EXPECT_EQ(settings.getString(QStringLiteral("locale")), std::nullopt);
        EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"de\",\n  \"theme");
        QFuture<void> write = settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
        // The file is fresh and stops in the middle of a key, so it counts as unfinished, not
        // broken. The write therefore fails and leaves the bytes alone, where a broken file would
        // have been replaced.
        EXPECT_THROW(write.waitForFinished(), fs::filesystem_error);
        EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"de\",\n  \"theme");

        // Finished: the change is merged with what it holds, without another.
        givenFile("{\n  \"locale\": \"de\",\n  \"themeMode\": \"light\"\n}");
        // Both sides have a themeMode here, and the dark set by the user replaces the light in the
        // file. The locale is kept, although the service could not show it before.
        EXPECT_TRUE(holdsWithin(file_, "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}"));
    }
    const QString said = errors.text();
    EXPECT_EQ(said.count(u"another program is still writing it"), 1) << said.toStdString();
    EXPECT_TRUE(said.contains(u"changes made meanwhile are saved")) << said.toStdString();
}

TEST_F(JsonSettings, AValueWorkedOutAtStartNeverOverwritesAChoiceTheFileHeldButCouldNotShowYet)
{
    givenFile("{\n  \"locale\": \"de\",\n  \"theme");
    CapturedStandardError errors;
    JsonSettingsService settings(folder_);
    // The language found from the system, stored for later starts.
    settings.setStringIfAbsent(QStringLiteral("locale"), QStringLiteral("en"));
    // As long as the file cannot be read, the service has no other locale to show, so the value
    // worked out serves for now.
    EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("en"));

    givenFile("{\n  \"locale\": \"de\"\n}");
    // This write finds the finished file. The explicit themeMode goes in, but en gives way to the
    // file's de, unlike a value from setString, which would have replaced it.
    settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark")).waitForFinished();
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}");
}

TEST_F(JsonSettings, AValueWorkedOutAtStartIsStoredWhereNoneIsAndGivesWayToTheUsersChoice)
{
    {
        JsonSettingsService settings(folder_);
        settings.setStringIfAbsent(QStringLiteral("locale"), QStringLiteral("en"));
    }
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"en\"\n}");

    // Takes away the en stored above, so that the second part starts with no locale again.
    fs::remove(file_);
    {
        JsonSettingsService settings(folder_);
        settings.setStringIfAbsent(QStringLiteral("locale"), QStringLiteral("en"));
        settings.setString(QStringLiteral("locale"), QStringLiteral("ja"));
        // The locale is ja by now, so this call must change nothing. The one before the user's
        // choice did store en, which setString then replaced.
        settings.setStringIfAbsent(QStringLiteral("locale"), QStringLiteral("en"));
        EXPECT_EQ(settings.getString(QStringLiteral("locale")), QStringLiteral("ja"));
    }
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"ja\"\n}");
}

TEST_F(JsonSettings, AFileTheSystemRefusesToReadIsNeitherLoadedNorTouched)
{
    // EIO: this process's memory at address 0.
    fs::create_directories(folder_);
    fs::create_symlink("/proc/self/mem", file_);
    CapturedStandardError errors;
    {
        JsonSettingsService settings(folder_);
        // Nobody waits for this future; closing the service has to deal with a write that cannot
        // succeed, and the message checked at the end names the key and value that were lost.
        settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
    }
    // Compares the link's own target, which shows that the link was neither replaced nor pointed
    // elsewhere.
    EXPECT_EQ(fs::read_symlink(file_), "/proc/self/mem");
    EXPECT_EQ(namesIn(folder_), std::set<fs::path>{"settings.json"});
    EXPECT_TRUE(errors.text().contains(u"themeMode \"dark\"")) << errors.text().toStdString();
}

TEST_F(JsonSettings, AWriteThatCannotReadTheFileJustNowLeavesItAndKeepsTheChange)
{
    givenFile("{\n  \"locale\": \"de\"\n}");
    // Loads while the file is still whole, so the failure below comes from the write reading the
    // file again, not from the start.
    JsonSettingsService settings(folder_);
    // Another program has begun writing it in place, and takes its time.
    givenFile("{\n  \"locale\": \"fr\",\n");
    CapturedStandardError errors;
    QFuture<void> write = settings.setString(QStringLiteral("themeMode"), QStringLiteral("dark"));
    EXPECT_THROW(write.waitForFinished(), fs::filesystem_error);
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"fr\",\n");
    // Two entries leave room for the settings file and its lock file, but not for a temporary file
    // left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);

    // Once it is finished, the next write carries the change over it.
    givenFile("{\n  \"locale\": \"fr\"\n}");
    // Sets locale to what the file already says, so the new member in the result can only be the
    // themeMode kept from the failed write.
    settings.setString(QStringLiteral("locale"), QStringLiteral("fr")).waitForFinished();
    EXPECT_EQ(readBytes(file_), "{\n  \"locale\": \"fr\",\n  \"themeMode\": \"dark\"\n}");
}
