#pragma once

#include "logic/models/signal_sample.h"

#include <vector>

// How far back the graph reaches; a sample exactly this old still counts.
inline constexpr qint64 sampleWindowMs = 120000;

// The samples no older than sampleWindowMs at nowMs, in their order. A sample
// stamped after nowMs (the clock was set back) stays.
std::vector<SignalSample> trimmedSamples(const std::vector<SignalSample>& samples, qint64 nowMs);
