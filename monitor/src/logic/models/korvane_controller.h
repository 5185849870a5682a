#pragma once

#include "logic/models/korvane_state.h"
#include "state/provider_container.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <memory>

// Polls once a second (the WifiStatusSource when there is one, else the
// WlanSource's report through the parser) and publishes each new KorvaneState.
//
// Polls are not serialised: when a report takes longer than a second several
// are outstanding, and each publishes on the state current when its report
// arrives, unless a poll started after it has published already: the panel
// and the graph never step back in time. A source that reads the status
// itself has one reading at a time: a poll while it is under way is that
// reading's poll, so that one reading is one sample. A poll under way when
// the controller stops still publishes.
class KorvaneController : public Controller<KorvaneState> {
public:
    using Clock = std::function<qint64()>;

    static constexpr int pollIntervalMs = 1000;

    // now gives the wall clock in ms since the epoch.
    explicit KorvaneController(Clock now = &QDateTime::currentMSecsSinceEpoch);

    // Registers stop as the dispose hook; the initial state.
    KorvaneState build() override;

    // Polls at once, then every pollIntervalMs; does nothing while running.
    // The first poll's conclusion, or a finished future when already running.
    QFuture<void> start();
    // One measurement. The returned future never fails; the outcome, error
    // included, goes into the published state.
    QFuture<void> poll();
    // Cancels the timer; polls under way still publish.
    void stop();

    bool isRunning() const { return timer_ != nullptr; }

private:
    // The status from the source that reads it itself, or else the report
    // program's text through the parser.
    QFuture<WifiStatus> fetchStatus();
    // Publishes the outcome of the poll numbered poll, unless it is stale.
    void conclude(std::uint64_t poll, QFuture<WifiStatus> status);
    void publishStatus(WifiStatus status);
    void publishError(ReadingError error);

    Clock now_;
    // Polls are numbered in the order they start; the number of the newest
    // that has published.
    std::uint64_t pollsStarted_ = 0;
    std::uint64_t newestPublished_ = 0;
    // The conclusion of the last poll that asked the source that reads the
    // status itself.
    QFuture<void> readingPoll_;
    // Owns the watchers of the polls under way.
    QObject pollContext_;
    std::unique_ptr<QTimer> timer_;
};
