/*
 * Copies the samples still recent enough for the graph, leaving the input untouched.
 */
#include "logic/models/sample_window.h"

#include <algorithm>
#include <iterator>

std::vector<SignalSample> trimmedSamples(const std::vector<SignalSample>& samples, qint64 nowMs)
{
    std::vector<SignalSample> kept;
    kept.reserve(samples.size());
    // At nowMs 200000, a sample stamped 80000 stays and 79999 goes.
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(kept),
        [nowMs](const SignalSample& sample) { return nowMs - sample.timeMs <= sampleWindowMs; });
    return kept;
}
