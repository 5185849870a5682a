/*
 * Runs the source against a shell script standing in for netsh and checks what becomes of its
 * output, of a missing program, of a hang and of the source's own destruction. Each test first
 * creates a ReportProgramFolder, which changes PATH for the whole process, and only then asks for
 * a report. The reports need a running event loop, so the tests spin it until the future finishes.
 * The last test drives the same source through the provider container and its controller.
 */
#include "logic/models/windows_wlan_source.h"

#include "di/korvane_providers.h"
#include "event_loop_wait.h"
#include "monitor_printing.h"
#include "report_program_folder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <sys/types.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString fixturePath(const QString& name)
{
    return qEnvironmentVariable("KORVANE_SOURCE_DIR") + u"/tests/fixtures/netsh/"_s + name;
}

// A file that cannot be opened reads as empty, which the tests rely on while a script has not yet
// written its pid.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The failure text of a finished report, empty if it did not fail.
std::string failureOf(QFuture<QString> report)
{
    try {
        // Waiting rethrows the exception stored in the future. Callers wait for the end first, so
        // this does not block the event loop.
        report.waitForFinished();
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return {};
}

bool processGone(qint64 pid)
{
    // Signal 0 only asks whether the process exists. An ended child that has not been reaped still
    // exists.
    return ::kill(static_cast<pid_t>(pid), 0) != 0;
}

} // namespace

TEST(WindowsWlanSource, DeliversWhatNetshPrintsDecodedAsUtf8)
{
    ReportProgramFolder programs;
    const QString arguments = programs.path(u"arguments"_s);
    // The error output must stay out of the report, and exit code 3 must not make it fail.
    // Programs are called by full path because PATH holds nothing but the test's folder.
    programs.installNetsh(u"echo \"$@\" > '%1'\n/bin/cat '%2'\necho ignored >&2\nexit 3"_s.arg(
        arguments, fixturePath(u"ru_connected.txt"_s)));

    WindowsWlanSource source;
    const QFuture<QString> report = source.interfaces();
    ASSERT_TRUE(runEventsUntil([&] { return report.isFinished(); }));
    ASSERT_EQ(failureOf(report), "");
    EXPECT_EQ(report.result(), QString::fromUtf8(readAll(fixturePath(u"ru_connected.txt"_s))));
    EXPECT_EQ(readAll(arguments), "wlan show interfaces\n");
}

TEST(WindowsWlanSource, MissingProgramFailsWithTheProcessFacilitysWords)
{
    ReportProgramFolder emptyFolder;
    QProcess reference;
    // Started under the same empty PATH, this process supplies the expected wording, so the test
    // does not depend on platform or language.
    reference.start(u"netsh"_s, {});
    ASSERT_FALSE(reference.waitForStarted());

    WindowsWlanSource source;
    const QFuture<QString> report = source.interfaces();
    ASSERT_TRUE(runEventsUntil([&] { return report.isFinished(); }));
    EXPECT_EQ(failureOf(report), reference.errorString().toStdString());
}

TEST(WindowsWlanSource, HangingProgramIsEndedAfterTheTimeout)
{
    ReportProgramFolder programs;
    const QString pidFile = programs.path(u"pid"_s);
    // With exec, sleep takes over the shell's pid, so the number in the file is that of the
    // hanging program itself.
    programs.installNetsh(u"echo $$ > '%1'\nexec /bin/sleep 30"_s.arg(pidFile));

    WindowsWlanSource source(300ms);
    const QFuture<QString> report = source.interfaces();
    ASSERT_TRUE(runEventsUntil([&] { return report.isFinished(); }, 5s));
    EXPECT_EQ(failureOf(report), "The report program \"netsh\" did not finish within 300 ms and was ended.");
    const qint64 pid = readAll(pidFile).trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    // The report may finish before the process is reaped, hence more turns of the event loop.
    EXPECT_TRUE(runEventsUntil([&] { return processGone(pid); }, 2s));
}

TEST(WindowsWlanSource, GoingAwayEndsItsProgramsAndCancelsTheirReports)
{
    ReportProgramFolder programs;
    const QString pidFile = programs.path(u"pid"_s);
    programs.installNetsh(u"echo $$ > '%1'\nexec /bin/sleep 30"_s.arg(pidFile));

    QFuture<QString> report;
    qint64 pid = 0;
    {
        WindowsWlanSource source;
        report = source.interfaces();
        // Waits for the pid so that the program is surely running when the source is destroyed.
        ASSERT_TRUE(runEventsUntil([&] { return (pid = readAll(pidFile).trimmed().toLongLong()) > 0; }));
    }
    EXPECT_TRUE(report.isCanceled());
    // Checked without further waiting: the process must already be gone when the destructor
    // returns.
    EXPECT_TRUE(processGone(pid));
}

TEST(WindowsWlanSource, HangingReportBecomesTheMonitorsErrorAndTheNextPollGoesOn)
{
    ReportProgramFolder programs;
    programs.installNetsh(u"exec /bin/sleep 30"_s);
    ProviderContainer container(
        {wlanSourceProvider.overrideWithValue(std::make_shared<WindowsWlanSource>(200ms))});
    auto& controller = container.controller(korvaneProvider);

    const QFuture<void> hanging = controller.poll();
    ASSERT_TRUE(runEventsUntil([&] { return hanging.isFinished(); }, 5s));
    // The poll itself finishes normally; the failure shows only as the error text in an otherwise
    // initial state.
    EXPECT_EQ(container.read(korvaneProvider),
        KorvaneState::initial().copyWith(std::nullopt, std::nullopt,
            u"The report program \"netsh\" did not finish within 200 ms and was ended."_s));

    // Overwrites the script while source and controller live on, so the next poll must start the
    // program afresh and clear the error.
    programs.installNetsh(u"/bin/cat '%1'"_s.arg(fixturePath(u"en_connected.txt"_s)));
    const QFuture<void> next = controller.poll();
    ASSERT_TRUE(runEventsUntil([&] { return next.isFinished(); }, 5s));
    EXPECT_EQ(container.read(korvaneProvider).status.ssid, u"HomeNet 5G"_s);
    EXPECT_FALSE(container.read(korvaneProvider).error);
}
