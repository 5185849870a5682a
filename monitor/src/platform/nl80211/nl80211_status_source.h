#pragma once

#include "logic/models/wifi_status_source.h"
#include "platform/nl80211/nl80211_reader.h"
#include "platform/nl80211/nl80211_session.h"

#include <QFuture>
#include <QObject>

#include <atomic>
#include <memory>

// The Wi-Fi state from the kernel's nl80211 interface, read as "iw dev X
// link" does: the wireless interfaces, the BSS each station interface is
// associated with (SSID and BSSID), and that BSS's station entry (signal and
// rates). No process is started and no privilege is needed.
//
// Each reading runs on a thread of its own, so a driver that keeps nl80211
// from answering never holds the caller's (the window's) thread: the kernel
// waits for a driver's lock within the send and receive calls themselves,
// where the socket's receive time-out does not reach. A reading
// not done within the answer time limit fails with that text; while it is
// still held, polls fail at once with the same text, and once it is over the
// next poll starts afresh. Polls while a reading is under way share it.
class Nl80211StatusSource final : public WifiStatusSource {
public:
    explicit Nl80211StatusSource(OpenNl80211Channel open = &openNl80211Session);

    QFuture<WifiStatus> status() override;
    QString name() const override { return QStringLiteral("nl80211"); }

private:
    // The reader and whether a thread is reading with it; shared with that
    // thread, which outlives the source when the kernel never answers.
    struct Reading {
        explicit Reading(OpenNl80211Channel open)
            : reader(std::move(open))
        {
        }
        Nl80211Reader reader;
        std::atomic<bool> underWay = false;
    };

    std::shared_ptr<Reading> reading_;
    // The status of the reading last started.
    QFuture<WifiStatus> status_;
    // Owns the time limits of the readings, on the caller's thread.
    QObject timeLimits_;
};
