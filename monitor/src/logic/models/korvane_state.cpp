/*
 * Makes the next state as a separate object and leaves the current one as it was.
 */
#include "logic/models/korvane_state.h"

KorvaneState KorvaneState::copyWith(std::optional<WifiStatus> nextStatus,
    std::optional<std::vector<SignalSample>> nextSamples, std::optional<ReadingError> nextError,
    bool clearError) const
{
    KorvaneState next;
    next.status = nextStatus ? std::move(*nextStatus) : status;
    next.samples = nextSamples ? std::move(*nextSamples) : samples;
    // clearError wins over a given nextError; next.error then stays absent.
    if (!clearError) {
        next.error = std::move(nextError);
    }
    return next;
}
