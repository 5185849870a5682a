// What a read of settings.json makes of what it finds: a refusal by the
// system, or a file another program is still writing, is tried again for a
// moment and never taken for a broken file.

#include "services/settings/settings_file_loader.h"

#include "file_bytes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <stop_token>
#include <string>
#include <thread>

#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Outcome = LoadedSettingsFile::Outcome;

namespace {

class SettingsFileLoader : public testing::Test {
protected:
    QTemporaryDir root_;
    fs::path file_ = fs::path(root_.path().toStdString()) / "settings.json";

    void givenFile(const std::string& bytes, std::chrono::minutes age = 0min)
    {
        writeBytes(file_, bytes);
        fs::last_write_time(file_, fs::file_time_type::clock::now() - age);
    }
};

// While it lives, this process may open no further file.
class NoFileDescriptorsLeft {
public:
    NoFileDescriptorsLeft()
    {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = ::dup(0);
        ::close(lowestFree);
        rlimit limit = saved_;
        limit.rlim_cur = static_cast<rlim_t>(lowestFree);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
    NoFileDescriptorsLeft(const NoFileDescriptorsLeft&) = delete;
    NoFileDescriptorsLeft& operator=(const NoFileDescriptorsLeft&) = delete;
    ~NoFileDescriptorsLeft() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

} // namespace

TEST_F(SettingsFileLoader, TellsMissingReadAndUnreadableApartAtOnce)
{
    const auto load = [this] { return loadSettingsFile(file_, 10s); };
    EXPECT_EQ(load().outcome, Outcome::missing);

    givenFile("{\"locale\": \"de\"}");
    const LoadedSettingsFile read = load();
    EXPECT_EQ(read.outcome, Outcome::read);
    EXPECT_EQ(read.document.text("locale"), "de");

    // Broken for good, however recently written: closed, but no object.
    givenFile("{\"locale\": de}");
    EXPECT_EQ(load().outcome, Outcome::unreadable);
    // Cut off, and left so for a long while.
    givenFile("{\"locale\": \"d", 60min);
    EXPECT_EQ(load().outcome, Outcome::unreadable);
    givenFile("", 60min);
    EXPECT_EQ(load().outcome, Outcome::unreadable);
    // Stamped a day ahead (a clock set back, a backup restored): not a
    // write under way, however cut off.
    for (const std::string& bytes : {std::string(), std::string("{\"locale\": \"d")}) {
        givenFile(bytes, -24h);
        EXPECT_EQ(load().outcome, Outcome::unreadable) << bytes;
    }
}

TEST_F(SettingsFileLoader, AFileCutOffJustNowIsStillBeingWritten)
{
    for (const std::string& bytes : {std::string(), std::string("{\"locale\": \"d"),
             std::string("{\"locale\": \"de\"}\0\0\0\0", 20)}) {
        givenFile(bytes);
        const LoadedSettingsFile loaded = loadSettingsFile(file_, 100ms);
        EXPECT_EQ(loaded.outcome, Outcome::unavailable) << bytes;
        EXPECT_EQ(loaded.error, stillBeingWritten()) << bytes;
        EXPECT_EQ(readBytes(file_), bytes);
    }
}

TEST_F(SettingsFileLoader, AWriterInPlaceThatFinishesWhileItTriesIsRead)
{
    // As a copy over the file does it: emptied first, then filled.
    givenFile("{\"locale\": \"d");
    std::thread writer([this] {
        std::this_thread::sleep_for(200ms);
        writeBytes(file_, "{\"locale\": \"de\"}");
    });
    const LoadedSettingsFile loaded = loadSettingsFile(file_, 10s);
    writer.join();
    EXPECT_EQ(loaded.outcome, Outcome::read);
    EXPECT_EQ(loaded.document.text("locale"), "de");
}

TEST_F(SettingsFileLoader, TooManyOpenFilesIsTriedAgainAndNeverUnreadable)
{
    givenFile("{\"locale\": \"de\"}", 60min);
    {
        const NoFileDescriptorsLeft exhausted;
        const LoadedSettingsFile loaded = loadSettingsFile(file_, 100ms);
        EXPECT_EQ(loaded.outcome, Outcome::unavailable);
        EXPECT_EQ(loaded.error, std::errc::too_many_files_open);
    }
    // The thread is started first: starting one may itself need a file.
    std::optional<NoFileDescriptorsLeft> exhausted;
    std::atomic<bool> tryingAgain = false;
    std::thread release([&] {
        while (!tryingAgain) {
            std::this_thread::sleep_for(1ms);
        }
        std::this_thread::sleep_for(200ms);
        exhausted.reset();
    });
    exhausted.emplace();
    tryingAgain = true;
    const LoadedSettingsFile loaded = loadSettingsFile(file_, 10s);
    release.join();
    EXPECT_EQ(loaded.outcome, Outcome::read);
    EXPECT_EQ(loaded.document.text("locale"), "de");
}

TEST_F(SettingsFileLoader, AnInputOutputErrorIsNeverUnreadable)
{
    // A regular file by its looks, whose first bytes the system refuses to
    // read with EIO: this process's memory at address 0.
    fs::create_symlink("/proc/self/mem", file_);
    const LoadedSettingsFile loaded = loadSettingsFile(file_, 100ms);
    EXPECT_EQ(loaded.outcome, Outcome::unavailable);
    EXPECT_EQ(loaded.error, std::errc::io_error);
}

TEST_F(SettingsFileLoader, AStopEndsTheTriesAtOnce)
{
    givenFile("{\"locale\": \"d");
    std::stop_source stop;
    std::thread stopper([&] {
        std::this_thread::sleep_for(100ms);
        stop.request_stop();
    });
    const auto started = std::chrono::steady_clock::now();
    const LoadedSettingsFile loaded = loadSettingsFile(file_, 60s, stop.get_token());
    const auto took = std::chrono::steady_clock::now() - started;
    stopper.join();
    EXPECT_EQ(loaded.outcome, Outcome::unavailable);
    EXPECT_LT(took, 30s);
}
