#pragma once

#include "logic/models/reading_error.h"
#include "logic/models/signal_sample.h"
#include "logic/models/wifi_status.h"

#include <optional>
#include <vector>

// Everything the monitor screen shows. A published state is never changed;
// the next one is made with copyWith.
struct KorvaneState {
    WifiStatus status;
    // The last two minutes, oldest first.
    std::vector<SignalSample> samples;
    // Why the latest poll failed; absent after a successful poll.
    std::optional<ReadingError> error;

    // The blank status, no samples, no error.
    static KorvaneState initial() { return {}; }

    // The given status and samples, or the current ones where none is given.
    // The error is the given one, so a copy without an error argument (or
    // with clearError) carries none.
    KorvaneState copyWith(std::optional<WifiStatus> nextStatus = std::nullopt,
        std::optional<std::vector<SignalSample>> nextSamples = std::nullopt,
        std::optional<ReadingError> nextError = std::nullopt, bool clearError = false) const;

    friend bool operator==(const KorvaneState&, const KorvaneState&) = default;
};
