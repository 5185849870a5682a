#include "logic/models/korvane_controller.h"

#include "di/korvane_providers.h"
#include "logic/models/netsh_parser.h"
#include "logic/models/sample_window.h"

#include <QFutureWatcher>
#include <QPromise>

#include <cstdio>
#include <exception>
#include <memory>
#include <utility>

namespace {

// A source words its failures as a ReadingFailure; anything else is a fault
// the panel can only call unknown.
ReadingError readingErrorOf(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ReadingFailure& reading) {
        return reading.error();
    } catch (const std::exception& other) {
        return {ReadingError::Kind::unknown, {}, {}, QString::fromLocal8Bit(other.what())};
    } catch (...) {
        return {ReadingError::Kind::unknown, {}, {}, QStringLiteral("an exception of no standard type")};
    }
}

} // namespace

KorvaneController::KorvaneController(Clock now)
    : now_(std::move(now))
{
}

KorvaneState KorvaneController::build()
{
    ref().onDispose([this] { stop(); });
    return KorvaneState::initial();
}

QFuture<void> KorvaneController::start()
{
    if (timer_) {
        return QtFuture::makeReadyFuture();
    }
    QFuture<void> first = poll();
    timer_ = std::make_unique<QTimer>();
    QObject::connect(timer_.get(), &QTimer::timeout, &pollContext_, [this] { poll(); });
    timer_->start(pollIntervalMs);
    return first;
}

void KorvaneController::stop()
{
    timer_.reset();
}

QFuture<void> KorvaneController::poll()
{
    const bool readsItself = ref().read(wifiStatusSourceProvider) != nullptr;
    if (readsItself && readingPoll_.isRunning()) {
        return readingPoll_;
    }
    auto concluded = std::make_shared<QPromise<void>>();
    concluded->start();
    if (readsItself) {
        readingPoll_ = concluded->future();
    }
    const std::uint64_t number = ++pollsStarted_;
    QFuture<WifiStatus> status;
    try {
        status = fetchStatus();
    } catch (...) {
        newestPublished_ = number;
        publishError(readingErrorOf(std::current_exception()));
        concluded->finish();
        return concluded->future();
    }
    // The watcher belongs to the controller, so a status that arrives after
    // the controller has gone reaches nothing; one finished on another thread
    // is concluded on this one.
    auto* watcher = new QFutureWatcher<WifiStatus>(&pollContext_);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher, concluded, number] {
        conclude(number, watcher->future());
        concluded->finish();
        watcher->deleteLater();
    });
    watcher->setFuture(status);
    return concluded->future();
}

QFuture<WifiStatus> KorvaneController::fetchStatus()
{
    if (const auto& source = ref().read(wifiStatusSourceProvider)) {
        return source->status();
    }
    // A failed report skips the parser and fails the status with it.
    return ref().read(wlanSourceProvider)->interfaces().then([](const QString& report) {
        return parseNetshInterfaces(report);
    });
}

void KorvaneController::conclude(std::uint64_t poll, QFuture<WifiStatus> status)
{
    // A newer poll's reading is shown already; this one is older news.
    if (poll < newestPublished_) {
        return;
    }
    newestPublished_ = poll;
    try {
        // Rethrows the failure of a failed report.
        status.waitForFinished();
        if (status.resultCount() == 0) {
            publishError(
                {ReadingError::Kind::cancelled, {}, {}, QStringLiteral("its future ended without a result")});
            return;
        }
        publishStatus(status.result());
    } catch (...) {
        publishError(readingErrorOf(std::current_exception()));
    }
}

void KorvaneController::publishStatus(WifiStatus status)
{
    const qint64 nowMs = now_();
    std::vector<SignalSample> samples = state().samples;
    if (status.connected && status.signal) {
        samples.push_back(SignalSample{nowMs, *status.signal});
        samples = trimmedSamples(samples, nowMs);
    }
    publish(state().copyWith(std::move(status), std::move(samples), std::nullopt, true));
}

void KorvaneController::publishError(ReadingError error)
{
    // Once a second the same failure comes again; a developer needs it once.
    if (state().error != error) {
        std::fprintf(stderr, "Reading the Wi-Fi status failed: %s\n", qUtf8Printable(error.details));
    }
    publish(state().copyWith(std::nullopt, std::nullopt, std::move(error)));
}
