/*
 * Runs WindowsWlanSource against shell scripts that take the place of netsh, and checks the text
 * or the failure it reports and that no process is left behind. The scripts answer the tests
 * through small files: they write their arguments, process ids or run count there, and the tests
 * read these back. Where a report has to finish, the test runs events until it has, and only then
 * asks for its result or failure. The last two tests go through the provider container instead, to
 * show what the monitor makes of failed and overlapping reports.
 */
#include "platform/netsh/windows_wlan_source.h"

#include "di/korvane_providers.h"
#include "../../logic/models/event_loop_wait.h"
#include "../../logic/models/monitor_printing.h"
#include "report_program_folder.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <optional>
#include <stdexcept>
#include <sys/types.h>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QString fixturePath(const QString& name)
{
    // Without KORVANE_SOURCE_DIR in the environment the path starts at /tests, as an unset
    // variable reads as an empty string.
    return qEnvironmentVariable("KORVANE_SOURCE_DIR") + u"/tests/fixtures/netsh/"_s + name;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one, so callers can poll for a file that a
    // script has yet to write.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The failure of a finished report, absent if it did not fail.
std::optional<ReadingError> failureOf(QFuture<QString> report)
{
    try {
        // Rethrows the exception stored in the future. A future cancelled without one returns
        // normally and so counts as not failed.
        report.waitForFinished();
    } catch (const ReadingFailure& failure) {
        return failure.error();
    }
    return std::nullopt;
}

// The panel names the program as users know it, never by its path.
void expectFailure(const std::optional<ReadingError>& failure, ReadingError::Kind kind)
{
    // Guards the two dereferences below; a fatal assertion leaves only this helper, not the test
    // that called it.
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->kind, kind);
    EXPECT_EQ(failure->program, u"netsh"_s);
}

// A zombie counts as gone: it has ended, and only waits for a parent that
// may be slow to collect it.
bool processGone(qint64 pid)
{
    // Signal 0 is not delivered; the call only asks whether the process id can be signalled.
    if (::kill(static_cast<pid_t>(pid), 0) != 0) {
        return true;
    }
    // The process may vanish between the two checks. The file then reads as empty and the answer
    // is false, which the next call puts right.
    const QByteArray stat = readAll(u"/proc/%1/stat"_s.arg(pid));
    // The name stands in parentheses and may hold some itself, so the last one is sought. In "4711
    // (sleep) Z 1" it is at 11, and the state letter at 13.
    const qsizetype nameEnd = stat.lastIndexOf(") ");
    return nameEnd >= 0 && stat.mid(nameEnd + 2, 1) == "Z";
}

qint64 pidIn(const QString& file)
{
    // Gives 0 for a file that is missing, empty or not a number, which the tests take as not
    // written yet.
    return readAll(file).trimmed().toLongLong();
}

// Starts a child of the report program that would hang on after it, and
// notes the program's and the child's process ids.
QString withHangingChild(const ReportProgramFolder& programs, const QString& rest)
{
    // The child's output goes to /dev/null so that it does not keep the report's pipe open. $$
    // stays the id of the program when the rest replaces the shell by exec. The child's id is
    // written first, so once the second file has content, both are there.
    return u"/bin/sleep 30 >/dev/null 2>&1 &\necho $! > '%1'\necho $$ > '%2'\n"_s.arg(
               programs.path(u"child"_s), programs.path(u"pid"_s))
        + rest;
}

struct ReportSize {
    // Becomes part of the test's name, so it holds letters only.
    const char* name;
    // Both what the script prints and the length of the text expected back, as each byte is one
    // letter.
    qint64 bytes;
    bool delivered;
};

class WindowsWlanSourceReportSize : public testing::TestWithParam<ReportSize> { };

struct EndedProgram {
    const char* name;
    // Runs after the lines of withHangingChild, in the same shell.
    const char* script;
    std::chrono::milliseconds timeout;
    ReadingError::Kind failure;
    // What the error output says beside it.
    const char* details;
};

class WindowsWlanSourceEndedProgram : public testing::TestWithParam<EndedProgram> { };

} // namespace

TEST(WindowsWlanSource, DeliversWhatNetshPrintsDecodedAsUtf8)
{
    ReportProgramFolder programs;
    const QString arguments = programs.path(u"arguments"_s);
    // Error output and a non-zero exit code must not turn a printed report into a failure, nor mix
    // into its text.
    programs.installNetsh(u"echo \"$@\" > '%1'\n/bin/cat '%2'\necho ignored >&2\nexit 3"_s.arg(
        arguments, fixturePath(u"ru_connected.txt"_s)));

    WindowsWlanSource source;
    const QFuture<QString> report = source.interfaces();
    ASSERT_TRUE(runEventsUntil([&] { return report.isFinished(); }));
    ASSERT_FALSE(failureOf(report));
    EXPECT_EQ(report.result(), QString::fromUtf8(readAll(fixturePath(u"ru_connected.txt"_s))));
    // echo joins the arguments with single spaces, so this fixes their order and number too.
    EXPECT_EQ(readAll(arguments), "wlan show interfaces\n");
}

TEST(WindowsWlanSource, MissingProgramFailsWithTheProcessFacilitysWords)
{
    ReportProgramFolder emptyFolder;
    QProcess reference;
    // A plain QProcess that fails on the same name supplies the expected words, which may differ
    // between systems.
    reference.start(u"netsh"_s, {});
    ASSERT_FALSE(reference.waitForStarted());

    WindowsWlanSource source;
    const QFuture<QString> report = source.interfaces();
    ASSERT_TRUE(runEventsUntil([&] { return report.isFinished(); }));
    const std::optional<ReadingError> failure = failureOf(report);
    expectFailure(failure, ReadingError::Kind::programNotStarted);
    EXPECT_EQ(failure->systemText, reference.errorString());
}

// A report program that never finishes, or never stops printing, is ended
// with every process it started itself, and its report fails with why.
TEST_P(WindowsWlanSourceEndedProgram, EndsWithTheChildrenItStartedAndFails)
{
    ReportProgramFolder programs;
    // The child is there before the script hangs or starts to print, so there is one to end in
    // both cases.
    programs.installNetsh(withHangingChild(programs, QString::fromUtf8(GetParam().script)));

    WindowsWlanSource source(GetParam().timeout);
    const QFuture<QString> report = source.interfaces();
    // Shorter than the 60 s timeout of the endlessly printing program: only the size limit can end
    // that one in time.
    ASSERT_TRUE(runEventsUntil([&] { return report.isFinished(); }, 30s));
    const std::optional<ReadingError> failure = failureOf(report);
    expectFailure(failure, GetParam().failure);
    EXPECT_TRUE(failure->details.endsWith(QString::fromUtf8(GetParam().details)))
        << failure->details.toStdString();
    for (const QString& name : {u"pid"_s, u"child"_s}) {
        const qint64 pid = pidIn(programs.path(name));
        // An id of 0 would address the test's own process group, so it has to be ruled out before
        // the check below.
        ASSERT_GT(pid, 0) << name.toStdString();
        EXPECT_TRUE(runEventsUntil([&] { return processGone(pid); }, 2s)) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, WindowsWlanSourceEndedProgram,
    testing::Values(EndedProgram{"hanging", "exec /bin/sleep 30", 300ms, ReadingError::Kind::programTimedOut,
                        "netsh\" did not finish within 300 ms and was ended"},
        EndedProgram{"printingEndlessly", "exec /usr/bin/yes 'Signal : 99%'", 60s,
            ReadingError::Kind::reportTooLarge, "netsh\" passed 1048576 bytes and was ignored"}),
    [](const testing::TestParamInfo<EndedProgram>& param) { return std::string(param.param.name); });

TEST_P(WindowsWlanSourceReportSize, ReportUpToOneMebibyteIsDelivered)
{
    ReportProgramFolder programs;
    // Takes the exact number of zero bytes and turns each into the letter a, so the size is known
    // to the byte.
    programs.installNetsh(u"/usr/bin/head -c %1 /dev/zero | /usr/bin/tr '\\0' a"_s.arg(GetParam().bytes));

    WindowsWlanSource source;
    const QFuture<QString> report = source.interfaces();
    ASSERT_TRUE(runEventsUntil([&] { return report.isFinished(); }, 30s));
    if (GetParam().delivered) {
        ASSERT_FALSE(failureOf(report));
        EXPECT_EQ(report.result(), QString(GetParam().bytes, u'a'));
    } else {
        expectFailure(failureOf(report), ReadingError::Kind::reportTooLarge);
    }
}

// The limit itself still passes: 1048576 bytes are delivered, 1048577 fail.
INSTANTIATE_TEST_SUITE_P(Sizes, WindowsWlanSourceReportSize,
    testing::Values(
        ReportSize{"exactlyTheLimit", 1024 * 1024, true}, ReportSize{"oneByteMore", 1024 * 1024 + 1, false}),
    [](const testing::TestParamInfo<ReportSize>& param) { return std::string(param.param.name); });

TEST(WindowsWlanSource, GoingAwayEndsItsProgramsWithTheirChildrenAndCancelsTheirReports)
{
    ReportProgramFolder programs;
    programs.installNetsh(withHangingChild(programs, u"exec /bin/sleep 30"_s));

    // Declared outside the block so that it outlives the source and can be looked at afterwards.
    QFuture<QString> report;
    {
        WindowsWlanSource source;
        report = source.interfaces();
        // Leaving the block sooner could end the source before its script has started the child.
        ASSERT_TRUE(runEventsUntil([&] { return pidIn(programs.path(u"pid"_s)) > 0; }));
    }
    EXPECT_TRUE(report.isCanceled());
    // Checked at once, without running events: the program has to be gone when the destructor
    // returns. Its child gets up to 2 s below.
    EXPECT_TRUE(processGone(pidIn(programs.path(u"pid"_s))));
    const qint64 child = pidIn(programs.path(u"child"_s));
    ASSERT_GT(child, 0);
    EXPECT_TRUE(runEventsUntil([&] { return processGone(child); }, 2s));
}

TEST(WindowsWlanSource, HangingReportBecomesTheMonitorsErrorAndTheNextPollGoesOn)
{
    ReportProgramFolder programs;
    programs.installNetsh(u"exec /bin/sleep 30"_s);
    ProviderContainer container(
        {wlanSourceProvider.overrideWithValue(std::make_shared<WindowsWlanSource>(200ms)),
            wifiStatusSourceProvider.overrideWithValue(nullptr)});
    auto& controller = container.controller(korvaneProvider);

    const QFuture<void> hanging = controller.poll();
    ASSERT_TRUE(runEventsUntil([&] { return hanging.isFinished(); }, 5s));
    const KorvaneState& failed = container.read(korvaneProvider);
    // A failed poll leaves no reading beside its error.
    EXPECT_EQ(failed.status, WifiStatus::blank());
    expectFailure(failed.error, ReadingError::Kind::programTimedOut);

    // Replaces the script under the same container, so the next poll uses the source that has just
    // timed out.
    programs.installNetsh(u"/bin/cat '%1'"_s.arg(fixturePath(u"en_connected.txt"_s)));
    const QFuture<void> next = controller.poll();
    ASSERT_TRUE(runEventsUntil([&] { return next.isFinished(); }, 5s));
    EXPECT_EQ(container.read(korvaneProvider).status.ssid, u"HomeNet 5G"_s);
    EXPECT_FALSE(container.read(korvaneProvider).error);
}

// Report programs as a busy or broken system runs them: each leaves behind a
// child that ignores termination, and some are slower than a second, so
// polls overlap and their reports come back out of order. No process is left
// once the polls are over, and the monitor never steps back to an older
// reading.
TEST(WindowsWlanSource, OverlappingReportProgramsLeaveNoProcessAndPublishInOrder)
{
    ReportProgramFolder programs;
    const QString count = programs.path(u"count"_s);
    const QString children = programs.path(u"children"_s);
    // Each run takes the next number, starting from 1 when the count file is missing. The ignored
    // signals are inherited by the background sleep, so a polite request does not end it. Runs 1
    // and 3 are delayed by 1.2 s and 0.8 s, which lets runs 2 and 4 overtake them. Run 2 prints
    // "Poll 2" with a signal of 52%.
    programs.installNetsh(
        u"n=$(($(/bin/cat '%1' 2>/dev/null || echo 0) + 1))\n"
        "echo $n > '%1'\n"
        "trap '' TERM HUP INT\n"
        "/bin/sleep 30 >/dev/null 2>&1 &\n"
        "echo $! >> '%2'\n"
        "case $n in 1) /bin/sleep 1.2 ;; 3) /bin/sleep 0.8 ;; esac\n"
        "printf 'Name : Wi-Fi\\r\\nSSID : Poll %s\\r\\nSignal : %s%%\\r\\n' $n $((50 + n))"_s.arg(
            count, children));
    ProviderContainer container({wlanSourceProvider.overrideWithValue(std::make_shared<WindowsWlanSource>()),
        wifiStatusSourceProvider.overrideWithValue(nullptr)});
    std::vector<QString> published;
    // A state without an SSID is noted as "-", which sorts before "Poll 1". It is therefore
    // accepted ahead of the first reading, but breaks the order after one.
    auto subscription = container.listen(korvaneProvider,
        [&](const KorvaneState& state) { published.push_back(state.status.ssid.value_or(u"-"_s)); });

    std::vector<QFuture<void>> polls;
    for (int n = 1; n <= 4; ++n) {
        polls.push_back(container.controller(korvaneProvider).poll());
        // Started one after the other, so that each program knows its number.
        ASSERT_TRUE(runEventsUntil([&] { return pidIn(count) == n; }, 5s)) << n;
    }
    ASSERT_TRUE(runEventsUntil(
        [&] {
            return std::all_of(
                polls.begin(), polls.end(), [](const auto& poll) { return poll.isFinished(); });
        },
        10s));

    ASSERT_FALSE(published.empty());
    // Repeated and skipped readings pass, a step back does not: Poll 2, Poll 4 is sorted, Poll 2,
    // Poll 1 is not. One-digit numbers sort as text the way they do as numbers.
    EXPECT_TRUE(std::is_sorted(published.begin(), published.end())) << testing::PrintToString(published);
    EXPECT_EQ(published.back(), u"Poll 4"_s);
    const QList<QByteArray> childIds = readAll(children).split('\n');
    ASSERT_EQ(childIds.size(), 5); // four and the empty rest after the last line break
    for (const QByteArray& id : childIds.first(4)) {
        // The children would sleep for 30 s, so one that is gone this soon was ended and did not
        // run out.
        EXPECT_TRUE(runEventsUntil([&] { return processGone(id.toLongLong()); }, 2s)) << id.toStdString();
    }
}
