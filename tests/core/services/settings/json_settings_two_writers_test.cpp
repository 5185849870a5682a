// Two running instances writing their settings as fast as they can, while a
// third reads the file: every read, and the file at the end, is one complete
// write of one of them.

#include "file_bytes.h"
#include "settings_writer_child.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <array>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

const std::array<QString, 2> labels{QStringLiteral("first"), QStringLiteral("second")};

// Whether the file holds a complete write of one of the writers.
bool holdsOneWrite(const std::string& file)
{
    const std::string prefix = "{\n  \"counter\": \"";
    if (file.compare(0, prefix.size(), prefix) != 0) {
        return false;
    }
    const qint64 n = std::stoll(file.substr(prefix.size()));
    return file == childSettingsFile(n, labels[0]) || file == childSettingsFile(n, labels[1]);
}

} // namespace

TEST(JsonSettingsTwoWriters, EveryReadHoldsOneCompleteWrite)
{
    QTemporaryDir folder;
    const fs::path file = fs::path(folder.path().toStdString()) / "settings.json";
    std::array<std::unique_ptr<QProcess>, 2> writers;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        writers[i] = std::make_unique<QProcess>();
        writers[i]->start(QStringLiteral(SETTINGS_WRITER_CHILD), {folder.path(), labels[i]});
        ASSERT_TRUE(writers[i]->waitForStarted(5000)) << writers[i]->errorString().toStdString();
    }

    int reads = 0;
    int invalidReads = 0;
    QElapsedTimer running;
    running.start();
    while (running.elapsed() < 4000) {
        if (!fs::exists(file)) {
            continue;
        }
        ++reads;
        invalidReads += holdsOneWrite(readBytes(file)) ? 0 : 1;
    }
    std::array<qsizetype, 2> writes{};
    for (std::size_t i = 0; i < writers.size(); ++i) {
        writers[i]->kill();
        ASSERT_TRUE(writers[i]->waitForFinished(5000));
        writes[i] = writers[i]->readAllStandardOutput().count('\n');
    }

    std::cout << "invalid reads: " << invalidReads << " of " << reads << "; writes: " << writes[0] << " and "
              << writes[1] << "\n";
    EXPECT_EQ(invalidReads, 0);
    EXPECT_TRUE(holdsOneWrite(readBytes(file)));
    // Otherwise the writers never overlapped and the test proved nothing.
    EXPECT_GT(writes[0], 10);
    EXPECT_GT(writes[1], 10);
    EXPECT_GT(reads, 100);
}
