#pragma once

#include <QtGlobal>

// One point of the signal graph.
struct SignalSample {
    // Wall-clock time the report was parsed, in ms since 1970-01-01 UTC.
    qint64 timeMs = 0;
    // Signal quality in percent, as the report printed it.
    qint64 signal = 0;

    friend bool operator==(const SignalSample&, const SignalSample&) = default;
};
