#pragma once

#include "logic/models/wifi_status.h"
#include "platform/nl80211/nl80211_channel.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Reads the Wi-Fi state through a channel it opens at the first reading and
// keeps, on whichever thread calls it (one at a time).
//
// While the kernel has no nl80211 family the status is "no adapter", and the
// family is looked up again at most once per lookup interval, so a driver
// loaded later (a USB adapter plugged in, the stack reloaded) is found. After
// a failure the channel is dropped and the next reading opens a new one.
class Nl80211Reader {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    static constexpr std::chrono::seconds familyLookupInterval{1};

    explicit Nl80211Reader(OpenNl80211Channel open, Clock now = &std::chrono::steady_clock::now);

    // The status; a failure of the channel passes through.
    WifiStatus read();

private:
    WifiStatus readThroughChannel();
    // Whether the channel knows the family, looking it up when it does not
    // and the last lookup is an interval old.
    bool familyKnown();

    OpenNl80211Channel open_;
    Clock now_;
    std::unique_ptr<Nl80211Channel> channel_;
    bool familyFound_ = false;
    std::optional<std::chrono::steady_clock::time_point> lastLookup_;
};
