#pragma once

#include "logic/models/wifi_status_source.h"
#include "platform/nl80211/nl80211_session.h"

#include <memory>

// The Wi-Fi state from the kernel's nl80211 interface, read as "iw dev X
// link" does: the wireless interfaces, the BSS each station interface is
// associated with (SSID and BSSID), and that BSS's station entry (signal and
// rates). No process is started and no privilege is needed.
//
// The answer comes within the call: the kernel replies to a dump at once, so
// the poll costs a few system calls on the calling thread and no waiting.
class Nl80211StatusSource final : public WifiStatusSource {
public:
    QFuture<WifiStatus> status() override;
    QString name() const override { return QStringLiteral("nl80211"); }

private:
    WifiStatus read();

    // Opened at the first poll and kept, with the family id it resolved;
    // dropped after a failure so that the next poll starts clean.
    std::unique_ptr<Nl80211Session> session_;
};
