#pragma once

#include "platform/first_outcome_promise.h"
#include "logic/models/wifi_status_source.h"
#include "platform/nl80211/nl80211_reading_thread.h"
#include "platform/nl80211/nl80211_session.h"

#include <QFuture>
#include <QTimer>

#include <memory>

// The Wi-Fi state from the kernel's nl80211 interface, read as "iw dev X
// link" does: the wireless interfaces, the BSS each station interface is
// associated with (SSID and BSSID), and that BSS's station entry (signal and
// rates). No process is started and no privilege is needed.
//
// The readings run on a thread of the source's own, so a driver that keeps
// nl80211 from answering never holds the caller's (the window's) thread: the
// kernel waits for a driver's lock within the send and receive calls
// themselves, where the socket's receive time-out does not reach. A reading
// not done within the answer time limit fails with that text; while it is
// still held, polls fail at once with the same text, and once it is over the
// next poll starts afresh. Polls while a reading is under way share it.
class Nl80211StatusSource final : public WifiStatusSource {
public:
    explicit Nl80211StatusSource(OpenNl80211Channel open = &openNl80211Session);

    QFuture<WifiStatus> status() override;
    QString name() const override { return QStringLiteral("nl80211"); }

private:
    Nl80211ReadingThread thread_;
    // The outcome of the reading last asked for.
    std::shared_ptr<FirstOutcomePromise<WifiStatus>> outcome_;
    QFuture<WifiStatus> status_;
    // Fails the reading last asked for once the answer time limit has passed.
    // Each reading starts it afresh, so while readings come once a second and
    // answer in time it never fires.
    QTimer timeLimit_;
};
