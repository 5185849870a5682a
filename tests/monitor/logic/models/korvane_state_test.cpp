/*
 * Checks two functions that build new values and leave their input as it was: copyWith for the
 * whole state and trimmedSamples for the list of samples.
 */
#include "logic/models/korvane_state.h"
#include "logic/models/sample_window.h"

#include "monitor_printing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KorvaneState, CopyWithReplacesWhatIsGivenAndCarriesOnlyTheGivenError)
{
    WifiStatus home;
    home.connected = true;
    home.ssid = u"Home"_s;
    const std::vector<SignalSample> samples{{1, 50}, {2, 60}};
    KorvaneState current;
    current.status = home;
    current.samples = samples;
    const ReadingError old{ReadingError::Kind::cancelled, {}, {}, u"old"_s};
    const ReadingError fresh{ReadingError::Kind::programTimedOut, u"netsh"_s, {}, u"new"_s};
    current.error = old;

    // Status and samples are carried over when left out, but the error is not: a caller that wants
    // to keep it must pass it again.
    const KorvaneState kept = current.copyWith();
    EXPECT_EQ(kept.status, home);
    EXPECT_EQ(kept.samples, samples);
    EXPECT_FALSE(kept.error);

    const KorvaneState replaced = current.copyWith(WifiStatus::noAdapter(), std::vector<SignalSample>{});
    EXPECT_EQ(replaced.status, WifiStatus::noAdapter());
    EXPECT_TRUE(replaced.samples.empty());

    EXPECT_EQ(current.copyWith(std::nullopt, std::nullopt, fresh).error, fresh);
    // The last argument clears the error even when one is given.
    EXPECT_FALSE(current.copyWith(std::nullopt, std::nullopt, fresh, true).error);
    EXPECT_EQ(current.error, old);
}

TEST(TrimmedSamples, KeepsAgesUpToTwoMinutesInclusiveAndFutureSamples)
{
    const qint64 now = 1'000'000;
    const std::vector<SignalSample> samples{
        {now - 120'001, 1},
        {now - 120'000, 2},
        {now - 1, 3},
        {now, 4},
        {now + 5'000'000, 5},
        {now - 500'000, 6},
    };
    // Each sample is checked by itself, so the last one, 500'000 ms old, goes although it follows
    // one from the future.
    EXPECT_EQ(trimmedSamples(samples, now),
        (std::vector<SignalSample>{{now - 120'000, 2}, {now - 1, 3}, {now, 4}, {now + 5'000'000, 5}}));
    EXPECT_EQ(samples.size(), 6u);
    EXPECT_TRUE(trimmedSamples({}, now).empty());
}
