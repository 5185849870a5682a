/*
 * Drives a KorvaneController inside a ProviderContainer and checks the KorvaneState it publishes.
 * The sources are replaced by test doubles and, but for one test, the clock by a number the test
 * sets, so a test decides when a reading arrives and which time its sample gets. Results come back
 * through the event loop, so tests run the loop until a poll's future has finished and only then
 * read the state. The timer tests wait in real time.
 */
#include "logic/models/korvane_controller.h"

#include "di/korvane_providers.h"
#include "event_loop_wait.h"
#include "fake_wlan_source.h"
#include "fixed_status_source.h"
#include "monitor_printing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// Waits for the poll and tells whether it ended normally. A cancelled future counts as finished
// too, hence the second check. A failed reading still gives true, because the controller puts it
// into the state's error instead of failing the poll.
bool concluded(const QFuture<void>& poll)
{
    return runEventsUntil([&] { return poll.isFinished(); }) && !poll.isCanceled();
}

// Builds a report with the few lines the parser needs. There is no state line, since a non-empty
// SSID is what makes the status connected, and only one rate, which becomes the receive rate.
// Without a signal the whole percentage line is left out.
QString report(const QString& ssid, std::optional<int> signal)
{
    QString text = u"Name : Wi-Fi\r\nSSID : "_s + ssid + u"\r\nReceive rate (Mbps) : 300\r\n"_s;
    if (signal) {
        text += u"Signal : %1%\r\n"_s.arg(*signal);
    }
    return text;
}

const QString disconnected = u"Name : Wi-Fi\r\nState : disconnected\r\n"_s;

// A failure that is no ReadingFailure: the panel can only call it unknown,
// and the error output gets its text.
ReadingError unknownFailure(const QString& text)
{
    // Program and system text stay empty; the exception's message goes into the details.
    return {ReadingError::Kind::unknown, {}, {}, text};
}

// A container whose monitor reads a FakeWlanSource and a clock the test sets.
struct Monitor {
    std::shared_ptr<FakeWlanSource> source = std::make_shared<FakeWlanSource>();
    qint64 nowMs = 1'000'000;
    // A null status source makes the controller read the report source instead. The clock closure
    // reads nowMs through this, so a Monitor must not be copied or moved. The container is
    // declared last and so destroyed first, while the clock and the source it uses still exist.
    ProviderContainer container{{
        wlanSourceProvider.overrideWithValue(source),
        wifiStatusSourceProvider.overrideWithValue(nullptr),
        korvaneProvider.overrideWith(
            [this](Ref&) { return std::make_unique<KorvaneController>([this] { return nowMs; }); }),
    }};

    KorvaneController& controller() { return container.controller(korvaneProvider); }
    const KorvaneState& state() { return container.read(korvaneProvider); }

    // One poll answered at once with the given report at the given time.
    void pollAt(qint64 timeMs, const QString& text)
    {
        nowMs = timeMs;
        source->fixedReport = text;
        EXPECT_TRUE(concluded(controller().poll()));
    }

    std::vector<qint64> sampleTimes()
    {
        std::vector<qint64> times;
        for (const auto& sample : state().samples) {
            times.push_back(sample.timeMs);
        }
        return times;
    }
};

} // namespace

TEST(KorvaneController, StartsFromTheInitialState)
{
    Monitor monitor;
    EXPECT_EQ(monitor.state(), KorvaneState::initial());
    EXPECT_FALSE(monitor.controller().isRunning());
    EXPECT_EQ(monitor.source->calls(), 0u);
}

TEST(KorvaneController, PublishesTheParsedReportWithASample)
{
    Monitor monitor;
    std::vector<KorvaneState> published;
    auto subscription = monitor.container.listen(
        korvaneProvider, [&](const KorvaneState& state) { published.push_back(state); });
    monitor.pollAt(5000, report(u"Home"_s, 87));

    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].status.ssid, u"Home"_s);
    EXPECT_EQ(published[0].status.signal, 87);
    EXPECT_EQ(published[0].status.rxMbps, 300.0);
    EXPECT_THAT(published[0].samples, ElementsAre(SignalSample{5000, 87}));
    EXPECT_FALSE(published[0].error);
}

TEST(KorvaneController, FailedPollKeepsStatusAndSamplesUntilTheNextGoodOne)
{
    Monitor monitor;
    monitor.pollAt(1000, report(u"Home"_s, 60));
    const KorvaneState good = monitor.state();

    // pollAt left its text set; with it the next poll would be answered at once and could not be
    // failed by hand. That poll is call 1, because pollAt made call 0.
    monitor.source->fixedReport.reset();
    QFuture<void> failed = monitor.controller().poll();
    monitor.source->fail(1, "The system cannot find the file specified.");
    EXPECT_TRUE(concluded(failed));
    EXPECT_EQ(monitor.state(),
        good.copyWith(
            std::nullopt, std::nullopt, unknownFailure(u"The system cannot find the file specified."_s)));

    // Now the source throws out of interfaces() itself, before a future exists. The poll must
    // still conclude and put the message into the state as it does for a failed future.
    monitor.source->throwOnCall = "no source";
    EXPECT_TRUE(concluded(monitor.controller().poll()));
    EXPECT_EQ(monitor.state().error, unknownFailure(u"no source"_s));
    EXPECT_EQ(monitor.state().samples, good.samples);

    monitor.source->throwOnCall.reset();
    monitor.pollAt(2000, report(u"Home"_s, 61));
    EXPECT_FALSE(monitor.state().error);
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{1000, 2000}));
}

// The source words its failure as a kind the panel puts into the user's
// language; the developer's details go to the error output, once for each
// failure however often it comes again.
TEST(KorvaneController, ReadingFailureReachesTheStateAndTheErrorOutputOnce)
{
    Monitor monitor;
    const ReadingError timedOut{ReadingError::Kind::programTimedOut, u"netsh"_s, {},
        u"\"/usr/bin/netsh\" did not finish within 10000 ms and was ended"_s};
    const ReadingError tooLarge{ReadingError::Kind::reportTooLarge, u"netsh"_s, {}, u"over the limit"_s};

    testing::internal::CaptureStderr();
    // A failure is compared with the one just before it, not with all seen so far: the first,
    // third and fifth polls bring a change and give a line, the second and fourth give none. That
    // makes three lines for five failures, with the timeout twice among them.
    for (const ReadingError& error : {timedOut, timedOut, tooLarge, tooLarge, timedOut}) {
        const QFuture<void> poll = monitor.controller().poll();
        monitor.source->failWith(monitor.source->calls() - 1, error);
        ASSERT_TRUE(concluded(poll));
        EXPECT_EQ(monitor.state().error, error);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
        "Reading the Wi-Fi status failed: \"/usr/bin/netsh\" did not finish within 10000 ms and was ended\n"
        "Reading the Wi-Fi status failed: over the limit\n"
        "Reading the Wi-Fi status failed: \"/usr/bin/netsh\" did not finish within 10000 ms and was ended\n");
}

TEST(KorvaneController, CancelledReportIsAnError)
{
    Monitor monitor;
    const QFuture<void> poll = monitor.controller().poll();
    // Destroying an unfinished QPromise cancels its future. The poll's own future must finish
    // normally all the same, with the cancellation told as an error.
    monitor.source->abandon(0);
    EXPECT_TRUE(concluded(poll));
    ASSERT_TRUE(monitor.state().error);
    EXPECT_EQ(monitor.state().error->kind, ReadingError::Kind::cancelled);
}

// Reports slower than a second overlap and come back out of order: each
// publishes on the state current when it arrives, but one older than the
// reading shown already is dropped, so the panel and the graph never step
// back in time.
TEST(KorvaneController, OverlappingPollsPublishOnlyReadingsNewerThanTheOneShown)
{
    Monitor monitor;
    std::vector<QString> published;
    auto subscription = monitor.container.listen(korvaneProvider,
        [&](const KorvaneState& state) { published.push_back(state.status.ssid.value_or(u"-"_s)); });
    std::vector<QFuture<void>> polls;
    for (int i = 0; i < 5; ++i) {
        polls.push_back(monitor.controller().poll());
    }
    ASSERT_EQ(monitor.source->calls(), 5u);

    // The second arrives first, then the first, the fourth, the third, and a
    // failure of the fifth.
    const std::size_t arrivals[] = {1, 0, 3, 2};
    for (const std::size_t call : arrivals) {
        // The clock is set after all five polls have started, so the sample times show that a
        // reading is stamped when it arrives: call 1 arrives at 2000 with signal 51.
        monitor.nowMs = 1000 * qint64(call + 1);
        monitor.source->answer(call, report(u"Poll %1"_s.arg(call + 1), 50 + int(call)));
        ASSERT_TRUE(concluded(polls[call])) << call;
    }
    monitor.source->fail(4, "The report program failed.");
    ASSERT_TRUE(concluded(polls[4]));

    // Calls 1 and 3 publish as Poll 2 and Poll 4; calls 0 and 2 arrive after a newer one and are
    // dropped, though their polls conclude. The second Poll 4 is the failure of call 4, which
    // changes only the error.
    EXPECT_THAT(published, ElementsAre(u"Poll 2"_s, u"Poll 4"_s, u"Poll 4"_s));
    EXPECT_THAT(monitor.state().samples, ElementsAre(SignalSample{2000, 51}, SignalSample{4000, 53}));
    EXPECT_EQ(monitor.state().error, unknownFailure(u"The report program failed."_s));
}

TEST(KorvaneController, StartTwiceRunsOneTimer)
{
    Monitor monitor;
    monitor.controller().start();
    monitor.controller().start();
    EXPECT_EQ(monitor.source->calls(), 1u);
    EXPECT_TRUE(monitor.controller().isRunning());

    // The second call comes from the timer's first tick. The 300 ms after it are shorter than the
    // timer's interval, so a single timer adds no call in them.
    ASSERT_TRUE(runEventsUntil([&] { return monitor.source->calls() >= 2; }));
    // A second timer would have ticked together with the first.
    runEventsFor(300ms);
    EXPECT_EQ(monitor.source->calls(), 2u);
    monitor.controller().stop();
}

TEST(KorvaneController, StopThenStartPollsAtOnceWithANewTimer)
{
    Monitor monitor;
    monitor.controller().start();
    monitor.controller().stop();
    monitor.controller().stop();
    EXPECT_FALSE(monitor.controller().isRunning());
    runEventsFor(1200ms);
    EXPECT_EQ(monitor.source->calls(), 1u);

    monitor.controller().start();
    EXPECT_EQ(monitor.source->calls(), 2u);
    EXPECT_TRUE(runEventsUntil([&] { return monitor.source->calls() >= 3; }));
    monitor.controller().stop();
}

// stop() ends the timer only and leaves the report already asked for alone. The future that
// start() returned is not kept here, so the test waits for the state itself.
TEST(KorvaneController, PollUnderWayWhenStoppedStillPublishes)
{
    Monitor monitor;
    monitor.controller().start();
    monitor.controller().stop();
    monitor.source->answer(0, report(u"Home"_s, 70));
    EXPECT_TRUE(runEventsUntil([&] { return monitor.state().status.ssid == u"Home"_s; }));
    EXPECT_EQ(monitor.state().samples.size(), 1u);
}

TEST(KorvaneController, DisconnectedOrSignalLessReportsKeepTheSamples)
{
    Monitor monitor;
    monitor.pollAt(0, report(u"Home"_s, 80));
    // The first sample is 500'000 ms old by now, far beyond the two minutes kept, yet it stays:
    // samples are trimmed only when a new one is added, and neither this report nor the next
    // carries a signal.
    monitor.pollAt(500'000, disconnected);
    EXPECT_FALSE(monitor.state().status.connected);
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{0}));

    monitor.pollAt(500'500, report(u"Home"_s, std::nullopt));
    EXPECT_TRUE(monitor.state().status.connected);
    EXPECT_FALSE(monitor.state().status.signal);
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{0}));

    // Trimmed at the first connected poll with a signal.
    monitor.pollAt(500'501, report(u"Home"_s, 81));
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{500'501}));
}

TEST(KorvaneController, KeepsSamplesExactlyTwoMinutesOld)
{
    Monitor monitor;
    monitor.pollAt(0, report(u"Home"_s, 80));
    monitor.pollAt(1, report(u"Home"_s, 80));
    monitor.pollAt(120'000, report(u"Home"_s, 80));
    // At 120'000 the first sample's age is exactly 120'000 ms and it stays. One millisecond later
    // it is over the limit and goes, while the sample of time 1 has just reached the limit and
    // stays.
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{0, 1, 120'000}));
    monitor.pollAt(120'001, report(u"Home"_s, 80));
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{1, 120'000, 120'001}));
}

TEST(KorvaneController, SamplesFromBeforeTheClockWasSetBackStay)
{
    Monitor monitor;
    monitor.pollAt(500'000, report(u"Home"_s, 80));
    monitor.pollAt(100'000, report(u"Home"_s, 70));
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{500'000, 100'000}));
    // Each sample is judged by its own age, not by its place: 500'000 is exactly at the limit and
    // stays, while 100'000, which comes after it in the list, is 520'000 ms old and goes.
    monitor.pollAt(620'000, report(u"Home"_s, 60));
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{500'000, 620'000}));
    monitor.pollAt(620'001, report(u"Home"_s, 60));
    EXPECT_EQ(monitor.sampleTimes(), (std::vector<qint64>{620'000, 620'001}));
}

TEST(KorvaneController, ReportArrivingAfterTheContainerWentIsDropped)
{
    auto source = std::make_shared<FakeWlanSource>();
    QFuture<void> poll;
    {
        // korvaneProvider is not overridden, so the controller is the provider's own. start()
        // makes call 0 and poll() call 1; leaving the block destroys the container while both are
        // open, without a stop().
        ProviderContainer container({wlanSourceProvider.overrideWithValue(source),
            wifiStatusSourceProvider.overrideWithValue(nullptr)});
        container.controller(korvaneProvider).start();
        poll = container.controller(korvaneProvider).poll();
    }
    source->answer(0, report(u"Home"_s, 70));
    source->fail(1, "late");
    EXPECT_TRUE(runEventsUntil([&] { return poll.isFinished(); }));
    EXPECT_TRUE(poll.isCanceled());
}

TEST(KorvaneController, AStatusSourceTakesThePlaceOfTheReportProgram)
{
    auto statusSource = std::make_shared<FixedStatusSource>();
    auto reportSource = std::make_shared<FakeWlanSource>();
    reportSource->throwOnCall = "the report program must not run";
    qint64 nowMs = 7000;
    ProviderContainer container({
        wlanSourceProvider.overrideWithValue(reportSource),
        wifiStatusSourceProvider.overrideWithValue(statusSource),
        korvaneProvider.overrideWith(
            [&nowMs](Ref&) { return std::make_unique<KorvaneController>([&nowMs] { return nowMs; }); }),
    });
    auto& controller = container.controller(korvaneProvider);

    statusSource->next.connected = true;
    statusSource->next.ssid = u"Home"_s;
    statusSource->next.signal = 66;
    statusSource->next.rxMbps = 866.7;
    ASSERT_TRUE(concluded(controller.poll()));
    EXPECT_EQ(container.read(korvaneProvider).status, statusSource->next);
    EXPECT_THAT(container.read(korvaneProvider).samples, ElementsAre(SignalSample{7000, 66}));
    EXPECT_FALSE(container.read(korvaneProvider).error);

    statusSource->failure = "Reading the Wi-Fi state from the kernel failed: Permission denied";
    nowMs = 8000;
    ASSERT_TRUE(concluded(controller.poll()));
    EXPECT_EQ(container.read(korvaneProvider).status, statusSource->next);
    EXPECT_EQ(container.read(korvaneProvider).samples.size(), 1u);
    EXPECT_EQ(container.read(korvaneProvider).error,
        unknownFailure(u"Reading the Wi-Fi state from the kernel failed: Permission denied"_s));
    EXPECT_EQ(reportSource->calls(), 0u);
}

namespace {

// A test double for a source that reads the status itself and, as the
// kernel's does, shares the reading under way with the polls meanwhile. The
// test settles each reading with answer.
class SharedReadingSource final : public WifiStatusSource {
public:
    // Polls that come while a reading is open get a future of the same promise, and only a new
    // reading is counted.
    QFuture<WifiStatus> status() override
    {
        if (!reading_) {
            reading_ = std::make_unique<QPromise<WifiStatus>>();
            reading_->start();
            ++readings;
        }
        return reading_->future();
    }
    QString name() const override { return u"shared"_s; }

    void answer(const WifiStatus& status)
    {
        // Taken out of the member before it is settled, so that a poll made from then on, even
        // from a continuation, starts a new reading. There must be a reading under way, as the
        // pointer is used unchecked.
        const auto reading = std::move(reading_);
        reading->addResult(status);
        reading->finish();
    }

    int readings = 0;

private:
    std::unique_ptr<QPromise<WifiStatus>> reading_;
};

WifiStatus connectedWithSignal(int signal)
{
    WifiStatus status;
    status.connected = true;
    status.ssid = u"Home"_s;
    status.signal = signal;
    return status;
}

} // namespace

TEST(KorvaneController, PollsThatShareOneReadingAddOneSample)
{
    auto statusSource = std::make_shared<SharedReadingSource>();
    qint64 nowMs = 7000;
    ProviderContainer container({
        wlanSourceProvider.overrideWithValue(std::make_shared<FakeWlanSource>()),
        wifiStatusSourceProvider.overrideWithValue(statusSource),
        korvaneProvider.overrideWith(
            [&nowMs](Ref&) { return std::make_unique<KorvaneController>([&nowMs] { return nowMs; }); }),
    });
    auto& controller = container.controller(korvaneProvider);

    // Both polls wait on the same reading, so one answer settles both. The second must not add 66
    // at 7000 again, or the samples would hold one reading twice.
    const QFuture<void> first = controller.poll();
    const QFuture<void> second = controller.poll();
    statusSource->answer(connectedWithSignal(66));
    ASSERT_TRUE(concluded(first));
    ASSERT_TRUE(concluded(second));
    EXPECT_THAT(container.read(korvaneProvider).samples, ElementsAre(SignalSample{7000, 66}));

    // The next reading is a sample of its own.
    nowMs = 8000;
    const QFuture<void> third = controller.poll();
    statusSource->answer(connectedWithSignal(67));
    ASSERT_TRUE(concluded(third));
    EXPECT_THAT(
        container.read(korvaneProvider).samples, ElementsAre(SignalSample{7000, 66}, SignalSample{8000, 67}));
    EXPECT_EQ(statusSource->readings, 2);
}

TEST(KorvaneController, StartHandsBackTheFirstPoll)
{
    Monitor monitor;
    const QFuture<void> first = monitor.controller().start();
    EXPECT_FALSE(first.isFinished());
    monitor.source->answer(0, report(u"Home"_s, 70));
    ASSERT_TRUE(concluded(first));
    EXPECT_EQ(monitor.state().status.ssid, u"Home"_s);
    // Already running: nothing to wait for, and no second poll.
    EXPECT_TRUE(monitor.controller().start().isFinished());
    EXPECT_EQ(monitor.source->calls(), 1u);
}
