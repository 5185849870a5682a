/*
 * Compares tone calculations with figures from the reference implementation. Tables hold the
 * inputs and expected tones; two helpers turn a row into a background and the roles upon it, and
 * each test asks a role for its tone under a light or dark scheme. The cases go from a bare
 * foreground tone, through one role on one background, to pairs of roles and a role on two
 * backgrounds. Roles point to their backgrounds and pairs, so these must stay alive while tones
 * are computed.
 */
#include "ui/theme/material_color/dynamic_color.h"
#include "ui/theme/material_color/hct.h"

#include <gtest/gtest.h>

// The scheme's own roles all keep their declared tones at standard contrast,
// whatever the seed, so the contrast and tone-pair rules are checked here on
// constructed roles. Expected figures printed once by
// tests/core/ui/theme/oracle/print_tone_cases.mjs from the reference
// implementation (@material/material-color-utilities 0.3.0).

using namespace material_color;

namespace {

constexpr Argb seed = 0xFF3D5AFE;
// Tight enough to demand the same arithmetic as the reference, with room only for rounding in the
// last digits.
constexpr double tolerance = 1e-9;

// Light and dark tones are equal, so a row's bgTone holds whichever scheme is used.
DynamicColor backgroundAt(double tone)
{
    return DynamicColor{.palette = &DynamicScheme::neutralPalette, .lightTone = tone, .darkTone = tone};
}

// Keeps the address of background, once for light and once for dark. The caller must pass a named
// object that outlives the returned role, not a temporary.
DynamicColor foregroundAt(double tone, const DynamicColor& background, double ratio)
{
    return DynamicColor{.palette = &DynamicScheme::primaryPalette,
        .lightTone = tone,
        .darkTone = tone,
        .background = {&background, &background},
        .contrastRatio = ratio};
}

struct ForegroundCase {
    double bgTone;
    double ratio;
    double expected;
};

// On tone 50 even white gives a ratio of only about 4.48, so 4.5 is met on the dark side, at 1.44.
// On tone 10 nothing reaches 21, and on tone 45 neither white nor black reaches 7; both rows end
// at 100.
const ForegroundCase foregroundCases[] = {
    {50, 4.5, 1.4440329218107082},
    {60, 3, 29.115949271801156},
    {90, 7, 30.51331539857094},
    {10, 21, 100},
    {59.6, 4.5, 16.408978087364176},
    {45, 7, 100},
};

struct SingleCase {
    bool isDark;
    double bgTone;
    double tone;
    double ratio;
    double expected;
};

const SingleCase singleCases[] = {
    {false, 50, 60, 4.5, 1.4440329218107082},
    {true, 30, 40, 3, 60.92280351705485},
    {false, 98, 80, 3, 59.76366698638103},
};

// Two roles on one background, a first in the pair and b second. The distance they must keep is 10
// in every row and is set in the test, not here.
struct PairCase {
    const char* name;
    bool isDark;
    double bgTone;
    double toneA;
    double ratioA;
    double toneB;
    double ratioB;
    TonePolarity polarity;
    bool stayTogether;
    double expectedA;
    double expectedB;
};

// The awkward band is 50 up to 60. In the last row a moves from 95 to 61.25 to reach its ratio of
// 3; b at 70 is then on the wrong side and is pushed 10 further, to 51.25; that lies in the band,
// so it ends at 49. In the third row b would need 105, stops at 100, and a gives way to 90.
const PairCase pairCases[] = {
    {"farther raised to contrast", false, 100, 90, 1, 85, 3, TonePolarity::nearer, false, 90,
        61.25422220953167},
    {"farther pushed out", false, 100, 90, 1, 85, 1, TonePolarity::nearer, false, 90, 80},
    {"nearer gives way at the end", true, 0, 95, 1, 98, 1, TonePolarity::nearer, false, 90, 100},
    {"nearer leaves the awkward band", false, 100, 55, 1, 30, 1, TonePolarity::nearer, false, 49, 30},
    {"farther leaves the band alone", false, 100, 70, 1, 58, 1, TonePolarity::nearer, false, 70, 49},
    {"both leave the band together", false, 100, 70, 1, 58, 1, TonePolarity::nearer, true, 49, 39},
    {"dark nearer leaves the band", true, 0, 52, 1, 75, 1, TonePolarity::nearer, false, 60, 75},
    {"lighter one nearer in light", false, 100, 80, 1, 85, 1, TonePolarity::lighter, false, 80, 70},
    {"darker one nearer in dark", true, 0, 80, 1, 85, 1, TonePolarity::lighter, false, 95, 85},
    {"raised, pushed, then out of the band", false, 100, 95, 3, 70, 1, TonePolarity::nearer, false,
        61.25422220953167, 49},
};

struct TwoBackgroundsCase {
    double tone;
    double ratio;
    double bgTone1;
    double bgTone2;
    double expected;
};

// The harder background decides: 80 for a darker text in the first row, 30 for a lighter one in
// the second. Where no tone suits both, the result is an extreme, 100 or 0. Tone 10 on 80 and 90
// already exceeds 7 and stays.
const TwoBackgroundsCase twoBackgroundsCases[] = {
    {50, 4.5, 80, 90, 35.013842669647914},
    {50, 4.5, 20, 30, 73.66014029004793},
    {50, 4.5, 40, 65, 100},
    {10, 7, 80, 90, 10},
    {50, 7, 60, 70, 0},
};

} // namespace

TEST(Hct, SeedCoordinatesMatchReference)
{
    const Hct hct = Hct::fromArgb(seed);
    EXPECT_NEAR(hct.hue, 279.16343781208093, tolerance);
    EXPECT_NEAR(hct.chroma, 76.3625825793623, tolerance);
    EXPECT_NEAR(hct.tone, 46.25815178347076, tolerance);
}

TEST(DynamicColor, ForegroundToneMatchesReference)
{
    for (const auto& c : foregroundCases) {
        EXPECT_NEAR(DynamicColor::foregroundTone(c.bgTone, c.ratio), c.expected, tolerance)
            << "background " << c.bgTone << ", ratio " << c.ratio;
    }
}

TEST(DynamicColor, RoleShortOfContrastMovesToReachIt)
{
    for (const auto& c : singleCases) {
        const DynamicColor background = backgroundAt(c.bgTone);
        const DynamicColor role = foregroundAt(c.tone, background, c.ratio);
        EXPECT_NEAR(role.tone(DynamicScheme::tonalSpot(seed, c.isDark)), c.expected, tolerance)
            << "background " << c.bgTone << ", tone " << c.tone;
    }
}

TEST(DynamicColor, PairKeepsItsDistanceAndLeavesTheAwkwardBand)
{
    for (const auto& c : pairCases) {
        const DynamicColor background = backgroundAt(c.bgTone);
        DynamicColor a = foregroundAt(c.toneA, background, c.ratioA);
        DynamicColor b = foregroundAt(c.toneB, background, c.ratioB);
        // The pair points to both roles and both roles point back to it, so the roles are made
        // first, without a pair, and joined to it afterwards. That is why a and b are not const.
        const ToneDeltaPair pair{&a, &b, 10.0, c.polarity, c.stayTogether};
        a.toneDeltaPair = &pair;
        b.toneDeltaPair = &pair;
        const DynamicScheme scheme = DynamicScheme::tonalSpot(seed, c.isDark);
        EXPECT_NEAR(a.tone(scheme), c.expectedA, tolerance) << c.name;
        EXPECT_NEAR(b.tone(scheme), c.expectedB, tolerance) << c.name;
    }
}

TEST(DynamicColor, TextOnTwoBackgroundsReadsOnBoth)
{
    for (const auto& c : twoBackgroundsCases) {
        const DynamicColor background1 = backgroundAt(c.bgTone1);
        const DynamicColor background2 = backgroundAt(c.bgTone2);
        DynamicColor role = foregroundAt(c.tone, background1, c.ratio);
        // foregroundAt takes a single background, so the second is added here, again by address
        // for light and dark.
        role.secondBackground = {&background2, &background2};
        EXPECT_NEAR(role.tone(DynamicScheme::tonalSpot(seed, false)), c.expected, tolerance)
            << "tone " << c.tone << " on " << c.bgTone1 << " and " << c.bgTone2;
    }
}
