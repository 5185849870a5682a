// Real processes sharing one settings folder, each with a store of its own
// (settings_setter_child): what one changes, another never undoes, and a
// settings.json that cannot be read neither holds up their start nor is lost.

#include "file_bytes.h"
#include "services/settings/settings_document.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include <filesystem>
#include <iterator>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// One child store of the folder, changing key.
class SetterProcess {
public:
    SetterProcess(const fs::path& folder, const QString& key)
    {
        process_.start(QStringLiteral(SETTINGS_SETTER_CHILD), {QString::fromStdString(folder.string()), key});
    }
    SetterProcess(const SetterProcess&) = delete;
    SetterProcess& operator=(const SetterProcess&) = delete;
    ~SetterProcess()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

    // The next line it prints, empty when none comes within timeoutMs.
    QByteArray nextLine(int timeoutMs = 10000)
    {
        while (!process_.canReadLine()) {
            if (!process_.waitForReadyRead(timeoutMs)) {
                return {};
            }
        }
        return process_.readLine().trimmed();
    }

    void set(const std::string& value) { process_.write(QByteArray::fromStdString(value + "\n")); }

    // Ends its input and waits for it to end; its error output.
    std::string finish()
    {
        process_.closeWriteChannel();
        EXPECT_TRUE(process_.waitForFinished(10000));
        EXPECT_EQ(process_.exitCode(), 0);
        return process_.readAllStandardError().toStdString();
    }

private:
    QProcess process_;
};

enum class Kind { bytes, fifo, linkToDevZero, linkToItself, danglingLink, folder };

struct UnreadableFile {
    const char* name;
    Kind kind;
    std::string bytes;
};

class JsonSettingsUnreadableFile : public testing::TestWithParam<UnreadableFile> { };

std::string nested(int levels)
{
    return std::string(std::size_t(levels), '[') + std::string(std::size_t(levels), ']');
}

void make(const fs::path& file, const UnreadableFile& row)
{
    switch (row.kind) {
    case Kind::bytes:
        writeBytes(file, row.bytes);
        // Left so long ago that no writer is still at it.
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
        break;
    case Kind::fifo:
        ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        break;
    case Kind::linkToDevZero:
        fs::create_symlink("/dev/zero", file);
        break;
    case Kind::linkToItself:
        fs::create_symlink(file.filename(), file);
        break;
    case Kind::danglingLink:
        fs::create_symlink(file.parent_path() / "gone" / "settings.json", file);
        break;
    case Kind::folder:
        fs::create_directory(file);
        writeBytes(file / "inside", row.bytes);
        break;
    }
}

// Whether aside is the very thing make put at the settings file's place.
bool isTheOriginal(const fs::path& aside, const UnreadableFile& row)
{
    const fs::file_status status = fs::symlink_status(aside);
    switch (row.kind) {
    case Kind::bytes:
        return fs::is_regular_file(status) && readBytes(aside) == row.bytes;
    case Kind::fifo:
        return fs::is_fifo(status);
    case Kind::linkToDevZero:
        return fs::is_symlink(status) && fs::read_symlink(aside) == "/dev/zero";
    case Kind::linkToItself:
        return fs::is_symlink(status) && fs::read_symlink(aside) == "settings.json";
    case Kind::danglingLink:
        return fs::is_symlink(status) && fs::read_symlink(aside).filename() == "settings.json";
    case Kind::folder:
        return fs::is_directory(status) && readBytes(aside / "inside") == row.bytes;
    }
    return false;
}

std::vector<fs::path> setAside(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("settings.json.unreadable-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

} // namespace

TEST_P(JsonSettingsUnreadableFile, StartUpCompletesAndTheFirstWriteKeepsTheOriginalBeside)
{
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    const fs::path file = folder / "settings.json";
    make(file, GetParam());

    SetterProcess store(folder, QStringLiteral("themeMode"));
    ASSERT_EQ(store.nextLine(), "ready") << "start-up did not complete";
    store.set("dark");
    ASSERT_EQ(store.nextLine(), "set");
    const std::string errors = store.finish();

    EXPECT_EQ(readBytes(file), "{\n  \"themeMode\": \"dark\"\n}");
    const std::vector<fs::path> aside = setAside(folder);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(isTheOriginal(aside[0], GetParam())) << aside[0];
    // Said once, naming where it went.
    const std::string name = aside[0].filename().string();
    EXPECT_NE(errors.find(name), std::string::npos) << errors;
    EXPECT_EQ(errors.find(name), errors.rfind(name)) << errors;
}

INSTANTIATE_TEST_SUITE_P(Files, JsonSettingsUnreadableFile,
    testing::Values(UnreadableFile{"malformed", Kind::bytes, "{\"locale\": \"de\",\n  \"themeMode\": dark}"},
        UnreadableFile{"nulByte", Kind::bytes, std::string("{\"locale\": \"de\"}\0", 17)},
        UnreadableFile{"nested513Levels", Kind::bytes, "{\"locale\": \"de\", \"deep\": " + nested(512) + "}"},
        UnreadableFile{"notUtf8", Kind::bytes, "{\"locale\": \"d\xE9\"}"},
        UnreadableFile{"overOneMebibyte", Kind::bytes,
            "{\"locale\": \"de\", \"pad\": \"" + std::string(1024 * 1024, 'x') + "\"}"},
        UnreadableFile{"fifo", Kind::fifo, {}},
        UnreadableFile{"folder", Kind::folder, "{\"locale\": \"de\"}"}),
    [](const testing::TestParamInfo<UnreadableFile>& param) { return std::string(param.param.name); });

class JsonSettingsUnusableLink : public JsonSettingsUnreadableFile { };

// A link that leads to no file (a device, itself, nowhere: a drive not
// mounted yet) is no broken settings file to set aside: the settings are
// unavailable, the start completes, and the link stays as it is.
TEST_P(JsonSettingsUnusableLink, StartUpCompletesAndTheLinkStaysAsItIs)
{
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    const fs::path file = folder / "settings.json";
    make(file, GetParam());

    SetterProcess store(folder, QStringLiteral("themeMode"));
    ASSERT_EQ(store.nextLine(), "ready") << "start-up did not complete";
    store.set("dark");
    EXPECT_EQ(store.nextLine(), "failed");
    store.finish();

    EXPECT_TRUE(isTheOriginal(file, GetParam()));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(Links, JsonSettingsUnusableLink,
    testing::Values(UnreadableFile{"linkToDevZero", Kind::linkToDevZero, {}},
        UnreadableFile{"linkToItself", Kind::linkToItself, {}},
        UnreadableFile{"danglingLink", Kind::danglingLink, {}}),
    [](const testing::TestParamInfo<UnreadableFile>& param) { return std::string(param.param.name); });

// Two running stores, each changing its own preference at the same moment,
// round after round: each write must carry the other's latest change.
TEST(JsonSettingsProcesses, TwoStoresChangingDifferentKeysAtOnceLoseNothing)
{
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    writeBytes(folder / "settings.json",
        "{\n  \"locale\": \"en\",\n  \"themeMode\": \"system\",\n  \"kept\": [1]\n}");
    SetterProcess language(folder, QStringLiteral("locale"));
    SetterProcess theme(folder, QStringLiteral("themeMode"));
    ASSERT_EQ(language.nextLine(), "ready");
    ASSERT_EQ(theme.nextLine(), "ready");

    constexpr int rounds = 200;
    int lost = 0;
    for (int round = 1; round <= rounds; ++round) {
        const std::string value = std::to_string(round);
        language.set(value);
        theme.set(value);
        ASSERT_EQ(language.nextLine(), "set") << round;
        ASSERT_EQ(theme.nextLine(), "set") << round;
        const std::optional<SettingsDocument> file
            = SettingsDocument::fromText(readBytes(folder / "settings.json"));
        ASSERT_TRUE(file) << round;
        lost += (file->text("locale") != value ? 1 : 0) + (file->text("themeMode") != value ? 1 : 0);
    }
    language.finish();
    theme.finish();

    std::cout << "lost changes: " << lost << " of " << 2 * rounds << "\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(readBytes(folder / "settings.json"),
        "{\n  \"locale\": \"200\",\n  \"themeMode\": \"200\",\n  \"kept\": [\n    1\n  ]\n}");
}
