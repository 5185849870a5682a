#include "ui/theme/material_color/dynamic_color.h"

#include "ui/theme/material_color/contrast.h"

#include <algorithm>
#include <cmath>

namespace material_color {

namespace {

bool tonePrefersLightForeground(double tone)
{
    return roundHalfUp(tone) < 60.0;
}

// The tone of the background role, itself resolved; none is a cycle.
double backgroundTone(const BackgroundRole& background, const DynamicScheme& scheme)
{
    return (scheme.isDark ? background.inDark : background.inLight)->tone(scheme);
}

double initialTone(const DynamicColor& color, const DynamicScheme& scheme)
{
    return scheme.isDark ? color.darkTone : color.lightTone;
}

// A tone that is good enough is kept; only one that falls short moves.
double tonePassingContrast(double bgTone, double tone, double ratio)
{
    return contrast::ratioOfTones(bgTone, tone) >= ratio ? tone : DynamicColor::foregroundTone(bgTone, ratio);
}

double pairedTone(const DynamicColor& self, const DynamicScheme& scheme)
{
    const ToneDeltaPair& pair = *self.toneDeltaPair;
    const double bgTone = backgroundTone(self.background, scheme);
    const bool aIsNearer
        = pair.polarity == TonePolarity::nearer || (pair.polarity == TonePolarity::lighter && !scheme.isDark);
    const DynamicColor& nearer = aIsNearer ? *pair.roleA : *pair.roleB;
    const DynamicColor& farther = aIsNearer ? *pair.roleB : *pair.roleA;
    const double expansionDir = scheme.isDark ? 1 : -1;
    const double delta = pair.delta;

    double nTone = tonePassingContrast(bgTone, initialTone(nearer, scheme), nearer.contrastRatio);
    double fTone = tonePassingContrast(bgTone, initialTone(farther, scheme), farther.contrastRatio);

    if ((fTone - nTone) * expansionDir < delta) {
        // Push the farther one out first; only if the scale's end stops it
        // does the nearer one give way.
        fTone = std::clamp(nTone + delta * expansionDir, 0.0, 100.0);
        if ((fTone - nTone) * expansionDir < delta) {
            nTone = std::clamp(fTone - delta * expansionDir, 0.0, 100.0);
        }
    }

    // Tones 50 to 59 are too light for light text and too dark for dark
    // text, so roles are moved out of that band.
    const auto leaveAwkwardBandTogether = [&] {
        if (expansionDir > 0) {
            nTone = 60;
            fTone = std::max(fTone, nTone + delta * expansionDir);
        } else {
            nTone = 49;
            fTone = std::min(fTone, nTone + delta * expansionDir);
        }
    };
    if (50 <= nTone && nTone < 60) {
        leaveAwkwardBandTogether();
    } else if (50 <= fTone && fTone < 60) {
        if (pair.stayTogether) {
            leaveAwkwardBandTogether();
        } else {
            fTone = expansionDir > 0 ? 60 : 49;
        }
    }
    return &self == &nearer ? nTone : fTone;
}

// For text that sits on either of two backgrounds (a fixed role and its dim
// twin): a tone that reads on both.
double toneOnTwoBackgrounds(const DynamicColor& self, const DynamicScheme& scheme, double answer)
{
    const double ratio = self.contrastRatio;
    const double bgTone1 = backgroundTone(self.background, scheme);
    const double bgTone2 = backgroundTone(self.secondBackground, scheme);
    const double upper = std::max(bgTone1, bgTone2);
    const double lower = std::min(bgTone1, bgTone2);
    if (contrast::ratioOfTones(upper, answer) >= ratio && contrast::ratioOfTones(lower, answer) >= ratio) {
        return answer;
    }
    const double lightOption = contrast::lighter(upper, ratio);
    const double darkOption = contrast::darker(lower, ratio);
    if (tonePrefersLightForeground(bgTone1) || tonePrefersLightForeground(bgTone2)) {
        return lightOption < 0 ? 100 : lightOption;
    }
    const bool onlyLight = lightOption != -1 && darkOption == -1;
    if (onlyLight) {
        return lightOption;
    }
    return darkOption < 0 ? 0 : darkOption;
}

} // namespace

Argb DynamicColor::argb(const DynamicScheme& scheme) const
{
    return (scheme.*palette).tone(tone(scheme));
}

double DynamicColor::tone(const DynamicScheme& scheme) const
{
    if (toneDeltaPair) {
        return pairedTone(*this, scheme);
    }
    const double answer = initialTone(*this, scheme);
    if (!background.inLight) {
        return answer;
    }
    // Of the roles read against a background, only paired ones serve as
    // backgrounds themselves, so the awkward band is dealt with in pairs.
    const double passing = tonePassingContrast(backgroundTone(background, scheme), answer, contrastRatio);
    return secondBackground.inLight ? toneOnTwoBackgrounds(*this, scheme, passing) : passing;
}

double DynamicColor::foregroundTone(double bgTone, double ratio)
{
    const double lighterTone = contrast::lighterUnsafe(bgTone, ratio);
    const double darkerTone = contrast::darkerUnsafe(bgTone, ratio);
    const double lighterRatio = contrast::ratioOfTones(lighterTone, bgTone);
    const double darkerRatio = contrast::ratioOfTones(darkerTone, bgTone);
    if (tonePrefersLightForeground(bgTone)) {
        // When neither reaches a very high ratio and they are about as good,
        // the lighter one is kept rather than flipping to dark.
        const bool negligibleDifference
            = std::abs(lighterRatio - darkerRatio) < 0.1 && lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference ? lighterTone
                                                                                            : darkerTone;
    }
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darkerTone : lighterTone;
}

} // namespace material_color
