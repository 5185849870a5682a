// The native source against the real kernel of the machine the test runs on,
// and against a kernel of the test's own that never answers; its reading
// thread when the source goes.

#include "platform/nl80211/nl80211_status_source.h"

#include "../../logic/models/event_loop_wait.h"
#include "../../logic/models/monitor_printing.h"
#include "fake_nl80211_kernel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The kernel has the nl80211 family exactly when its wireless configuration
// layer (cfg80211) is in, loaded or built in; the layer has parameters, so it
// always shows in /sys/module then. This asks the kernel otherwise than the
// source does.
bool kernelHasNl80211()
{
    return QDir(QStringLiteral("/sys/module/cfg80211")).exists();
}

// The status once it has come, the event loop running meanwhile; rethrows a
// failure.
WifiStatus awaited(QFuture<WifiStatus> status)
{
    EXPECT_TRUE(runEventsUntil([&] { return status.isFinished(); }, 5s));
    return status.result();
}

// The threads of this process, as the system counts them.
qsizetype threadCount()
{
    return QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

std::string failureOf(QFuture<WifiStatus> status)
{
    try {
        awaited(status);
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "no failure";
}

} // namespace

TEST(Nl80211StatusSource, AKernelWithoutNl80211HasNoAdapter)
{
    if (!QDir(QStringLiteral("/sys/module")).exists()) {
        GTEST_SKIP() << "no /sys/module to tell whether this kernel has nl80211";
    }
    Nl80211StatusSource source;
    if (kernelHasNl80211()) {
        // With Wi-Fi support the answer depends on the machine's radios; it
        // must still be an answer, not a failure.
        WifiStatus status;
        EXPECT_NO_THROW(status = awaited(source.status()));
        GTEST_SKIP() << "this kernel has nl80211; its status was " << ::testing::PrintToString(status);
    }
    EXPECT_EQ(awaited(source.status()), WifiStatus::noAdapter());
    EXPECT_EQ(awaited(source.status()), WifiStatus::noAdapter());
}

TEST(Nl80211StatusSource, AKernelThatNeverAnswersFailsThePollInTimeAndTheNextStartsAfresh)
{
    auto kernel = std::make_shared<FakeNl80211Kernel>();
    kernel->setInterfaces({interfaceReply(3)});
    kernel->holdDumps();
    const auto releaseAtEnd = qScopeGuard([&] { kernel->release(); });
    Nl80211StatusSource source(kernel->opener());

    // The caller's thread is not held: the poll is still open when it returns.
    QFuture<WifiStatus> first = source.status();
    QFuture<WifiStatus> second = source.status();
    EXPECT_FALSE(first.isFinished());
    EXPECT_EQ(failureOf(first), nl80211NoAnswer().details.toStdString());
    EXPECT_EQ(failureOf(second), nl80211NoAnswer().details.toStdString())
        << "a poll while one is under way shares it";

    // Still held: a poll fails at once, and opens nothing.
    QFuture<WifiStatus> whileHeld = source.status();
    EXPECT_TRUE(whileHeld.isFinished());
    EXPECT_EQ(failureOf(whileHeld), nl80211NoAnswer().details.toStdString());
    EXPECT_EQ(kernel->channelsOpened(), 1);

    // Once the held reading is over, a new channel answers.
    kernel->release();
    WifiStatus next;
    EXPECT_TRUE(runEventsUntil(
        [&] {
            try {
                next = awaited(source.status());
                return true;
            } catch (const std::runtime_error&) {
                return false;
            }
        },
        5s));
    EXPECT_EQ(next, WifiStatus::blank());
    EXPECT_EQ(kernel->channelsOpened(), 2);
}

TEST(Nl80211StatusSource, ReadsOnOneThreadThatEndsWithTheSource)
{
    auto kernel = std::make_shared<FakeNl80211Kernel>();
    kernel->setInterfaces({interfaceReply(3)});
    const qsizetype threadsBefore = threadCount();
    auto source = std::make_unique<Nl80211StatusSource>(kernel->opener());

    for (int poll = 0; poll < 3; ++poll) {
        EXPECT_EQ(awaited(source->status()), WifiStatus::blank());
        EXPECT_EQ(threadCount(), threadsBefore + 1) << "after poll " << poll;
    }
    source.reset();
    EXPECT_EQ(threadCount(), threadsBefore);
    EXPECT_EQ(kernel->channelsOpen(), 0);
}

TEST(Nl80211StatusSource, GoingAwayWhileTheKernelHoldsAReadingLeavesTheReadingToEndByItself)
{
    auto kernel = std::make_shared<FakeNl80211Kernel>();
    kernel->setInterfaces({interfaceReply(3)});
    kernel->holdDumps();
    const auto releaseAtEnd = qScopeGuard([&] { kernel->release(); });
    const qsizetype threadsBefore = threadCount();
    auto source = std::make_unique<Nl80211StatusSource>(kernel->opener());
    QFuture<WifiStatus> held = source->status();
    ASSERT_TRUE(runEventsUntil([&] { return kernel->dumpsHeld() == 1; }, 5s));

    // Closing the window takes at most 3 s in all.
    QElapsedTimer closing;
    closing.start();
    source.reset();
    EXPECT_LT(closing.elapsed(), 3000);

    // The kernel lets go long after the source has gone: the reading ends
    // with what is its own (the sanitizer build sees any use of the source's),
    // and its thread and channel with it.
    kernel->release();
    EXPECT_EQ(failureOf(held), nl80211NoAnswer().details.toStdString());
    EXPECT_TRUE(
        runEventsUntil([&] { return kernel->channelsOpen() == 0 && threadCount() == threadsBefore; }, 5s));
}
