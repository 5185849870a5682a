// A process killed at any instant while writing its settings leaves
// settings.json holding a complete write, never a partial one, and never one
// older than the last write it had reported as done.

#include "file_bytes.h"
#include "services/settings/settings_file_writer.h"
#include "settings_writer_child.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// The number of the last write the child reported as done, 0 for none.
qint64 lastReported(const QByteArray& output)
{
    const QList<QByteArray> lines = output.trimmed().split('\n');
    return lines.last().toLongLong();
}

// Which write the file holds; -1 when it is none of them.
qint64 writeHeldBy(const std::string& file)
{
    const std::string prefix = "{\n  \"counter\": \"";
    if (file.compare(0, prefix.size(), prefix) != 0) {
        return -1;
    }
    const qint64 n = std::stoll(file.substr(prefix.size()));
    return file == childSettingsFile(n) ? n : -1;
}

// Whether a write is under way or was stopped with its temporary file made.
// Killed writes leave theirs behind, so the count is what tells.
std::size_t temporaryFiles(const fs::path& file)
{
    std::size_t count = 0;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        count += isTemporaryFileOf(file, entry->path()) ? 1 : 0;
    }
    return count;
}

void waitForATemporaryFileBeyond(const fs::path& file, std::size_t leftOver, int timeoutMs)
{
    QElapsedTimer waiting;
    waiting.start();
    while (temporaryFiles(file) <= leftOver && waiting.elapsed() < timeoutMs) { }
}

} // namespace

TEST(JsonSettingsKill, FileHoldsACompleteWriteWheneverTheWriterIsKilled)
{
    QTemporaryDir folder;
    const fs::path file = fs::path(folder.path().toStdString()) / "settings.json";
    constexpr int maxKills = 40;
    QElapsedTimer elapsed;
    elapsed.start();

    int kills = 0;
    int killsMidWrite = 0;
    qint64 reportedBefore = 0;
    while (kills < maxKills && elapsed.elapsed() < 15000) {
        const std::size_t leftOver = temporaryFiles(file);
        QProcess child;
        child.start(QStringLiteral(SETTINGS_WRITER_CHILD), {folder.path()});
        ASSERT_TRUE(child.waitForStarted(5000)) << child.errorString().toStdString();
        QByteArray output;
        while (output.isEmpty() && child.waitForReadyRead(5000)) {
            output += child.readAllStandardOutput();
        }
        ASSERT_FALSE(output.isEmpty()) << child.readAllStandardError().toStdString();
        // Half of the kills aim at the moment the temporary file exists,
        // the others spread over the whole cycle of a write.
        if (kills % 2 == 0) {
            waitForATemporaryFileBeyond(file, leftOver, 2000);
            QThread::usleep(static_cast<unsigned long>((kills * 131) % 2000));
        } else {
            QThread::usleep(static_cast<unsigned long>((kills * 7919) % 40000));
        }
        child.kill();
        ASSERT_TRUE(child.waitForFinished(5000));
        output += child.readAllStandardOutput();
        ++kills;
        if (temporaryFiles(file) > leftOver) {
            ++killsMidWrite;
        }

        const qint64 reported = lastReported(output);
        const qint64 held = writeHeldBy(readBytes(file));
        ASSERT_NE(held, -1) << "partial or foreign settings.json after kill " << kills;
        // Every reported write is on disk; at most the one after it got there
        // before the report was printed.
        EXPECT_GE(held, reported) << "kill " << kills;
        EXPECT_LE(held, reported + 1) << "kill " << kills;
        EXPECT_GT(reported, reportedBefore) << "kill " << kills;
        reportedBefore = reported;
    }
    EXPECT_GE(kills, 10);
    // Otherwise every kill fell between writes and the test proved nothing.
    EXPECT_GT(killsMidWrite, 0);
}
