/*
 * Defines the table of colour roles as constant data: each names a palette, a starting tone for
 * light and for dark, and optionally backgrounds, a contrast ratio and a pair. DynamicColor::tone
 * follows these pointers when a role is resolved, from text roles to accents to surfaces. The
 * surfaces name no background, which ends the recursion; a new role must not lead back to itself.
 * Since only addresses are stored, a role may refer to one defined further down.
 */
#include "ui/theme/material_color/material_dynamic_colors.h"

namespace material_color {

using M = MaterialDynamicColors;

namespace {

// Accents and their outlines sit on the highest surface of the scheme: the
// dim one in light schemes, the bright one in dark schemes.
constexpr BackgroundRole highestSurface{&M::surfaceDim, &M::surfaceBright};

// Uses one role as the background in both schemes. The address of the argument is kept, so it must
// be a role that lives as long as the table, not a temporary.
constexpr BackgroundRole on(const DynamicColor& role)
{
    return {&role, &role};
}

// The container is the nearer role and holds its place, while the accent must lie at least 10
// tones beyond it: darker in light schemes, lighter in dark ones. The starting tones 90 and 40, or
// 30 and 80, are 50 apart, so the distance moves neither.
const ToneDeltaPair primaryPair{&M::primaryContainer, &M::primary, 10.0, TonePolarity::nearer, false};
const ToneDeltaPair secondaryPair{&M::secondaryContainer, &M::secondary, 10.0, TonePolarity::nearer, false};
const ToneDeltaPair tertiaryPair{&M::tertiaryContainer, &M::tertiary, 10.0, TonePolarity::nearer, false};
const ToneDeltaPair errorPair{&M::errorContainer, &M::error, 10.0, TonePolarity::nearer, false};
// With this polarity the fixed role is the nearer one in light schemes and the dim role in dark
// schemes. Tones 90 and 80 are exactly 10 apart, which satisfies the distance, so both keep their
// tones in either scheme. Lowering the distance between them would make the pair logic push one
// away.
const ToneDeltaPair primaryFixedPair{
    &M::primaryFixed, &M::primaryFixedDim, 10.0, TonePolarity::lighter, true};
const ToneDeltaPair secondaryFixedPair{
    &M::secondaryFixed, &M::secondaryFixedDim, 10.0, TonePolarity::lighter, true};
const ToneDeltaPair tertiaryFixedPair{
    &M::tertiaryFixed, &M::tertiaryFixedDim, 10.0, TonePolarity::lighter, true};

} // namespace

// Without a background or pair the starting tone is final. Designated initialisers must follow the
// order of the fields in DynamicColor.
const DynamicColor M::background{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 98.0, .darkTone = 6.0};
const DynamicColor M::onBackground{.palette = &DynamicScheme::neutralPalette,
    .lightTone = 10.0,
    .darkTone = 90.0,
    .background = on(M::background),
    .contrastRatio = 3.0};
const DynamicColor M::surface{.palette = &DynamicScheme::neutralPalette, .lightTone = 98.0, .darkTone = 6.0};
// The dim surface differs from the plain one only in light schemes, 87 against 98; in dark schemes
// both are 6.
const DynamicColor M::surfaceDim{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 87.0, .darkTone = 6.0};
// The counterpart of the dim surface: equal to the plain one in light schemes, lifted from 6 to 24
// in dark ones.
const DynamicColor M::surfaceBright{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 98.0, .darkTone = 24.0};
// From lowest to highest the containers run 100, 96, 94, 92, 90 in light schemes and 4, 10, 12,
// 17, 22 in dark ones. Keep both runs monotonic, so that a higher container stands out further in
// either scheme.
const DynamicColor M::surfaceContainerLowest{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 100.0, .darkTone = 4.0};
const DynamicColor M::surfaceContainerLow{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 96.0, .darkTone = 10.0};
const DynamicColor M::surfaceContainer{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 94.0, .darkTone = 12.0};
const DynamicColor M::surfaceContainerHigh{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 92.0, .darkTone = 17.0};
const DynamicColor M::surfaceContainerHighest{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 90.0, .darkTone = 22.0};
const DynamicColor M::onSurface{.palette = &DynamicScheme::neutralPalette,
    .lightTone = 10.0,
    .darkTone = 90.0,
    .background = highestSurface,
    .contrastRatio = 7.0};
const DynamicColor M::surfaceVariant{
    .palette = &DynamicScheme::neutralVariantPalette, .lightTone = 90.0, .darkTone = 30.0};
const DynamicColor M::onSurfaceVariant{.palette = &DynamicScheme::neutralVariantPalette,
    .lightTone = 30.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 4.5};
// Crosses over to the opposite end of the scale, 20 in light schemes and 90 in dark ones; roles
// drawn on it must name it as background rather than the normal surfaces.
const DynamicColor M::inverseSurface{
    .palette = &DynamicScheme::neutralPalette, .lightTone = 20.0, .darkTone = 90.0};
const DynamicColor M::inverseOnSurface{.palette = &DynamicScheme::neutralPalette,
    .lightTone = 95.0,
    .darkTone = 20.0,
    .background = on(M::inverseSurface),
    .contrastRatio = 7.0};
// Light tone 50 on 87 gives about 3.2, just enough to stay. It lies in the band of 50 to 59, but
// only paired roles are moved out of that.
const DynamicColor M::outline{.palette = &DynamicScheme::neutralVariantPalette,
    .lightTone = 50.0,
    .darkTone = 60.0,
    .background = highestSurface,
    .contrastRatio = 3.0};
// Every pair of tones reaches a ratio of 1, so this background never changes the tone.
const DynamicColor M::outlineVariant{.palette = &DynamicScheme::neutralVariantPalette,
    .lightTone = 80.0,
    .darkTone = 30.0,
    .background = highestSurface,
    .contrastRatio = 1.0};
const DynamicColor M::shadow{.palette = &DynamicScheme::neutralPalette, .lightTone = 0.0, .darkTone = 0.0};
const DynamicColor M::scrim{.palette = &DynamicScheme::neutralPalette, .lightTone = 0.0, .darkTone = 0.0};
// Starts from the same palette and tones as primary, but with no background or pair it would not
// follow if primary were moved.
const DynamicColor M::surfaceTint{
    .palette = &DynamicScheme::primaryPalette, .lightTone = 40.0, .darkTone = 80.0};
// Tone 40 on the dim surface's 87 gives about 4.6, so there is little room: a lighter accent or a
// darker dim surface would cause the tone to be recalculated.
const DynamicColor M::primary{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 40.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 4.5,
    .toneDeltaPair = &primaryPair};
// In light schemes white on tone 40 reaches only about 6.5, short of 7. foregroundTone then finds
// no tone that reaches it, compares white with black at about 3.3, and keeps 100. In dark schemes
// 20 on 80 gives about 7.7 and passes.
const DynamicColor M::onPrimary{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 100.0,
    .darkTone = 20.0,
    .background = on(M::primary),
    .contrastRatio = 7.0};
// A ratio of 1 lets the container sit close to the surface, 90 against 87 in light schemes;
// legibility is left to the role drawn on it.
const DynamicColor M::primaryContainer{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 90.0,
    .darkTone = 30.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &primaryPair};
const DynamicColor M::onPrimaryContainer{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 30.0,
    .darkTone = 90.0,
    .background = on(M::primaryContainer),
    .contrastRatio = 4.5};
// Read against the inverse surface, so its tones are those of primary swapped: 80 on 20 gives
// about 7.7, 40 on 90 about 5.
const DynamicColor M::inversePrimary{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 80.0,
    .darkTone = 40.0,
    .background = on(M::inverseSurface),
    .contrastRatio = 4.5};
// The secondary roles repeat the tones and ratios of the primary ones; only the palette, with
// chroma 16 instead of 36, sets them apart.
const DynamicColor M::secondary{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 40.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 4.5,
    .toneDeltaPair = &secondaryPair};
const DynamicColor M::onSecondary{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 100.0,
    .darkTone = 20.0,
    .background = on(M::secondary),
    .contrastRatio = 7.0};
const DynamicColor M::secondaryContainer{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 90.0,
    .darkTone = 30.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &secondaryPair};
const DynamicColor M::onSecondaryContainer{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 30.0,
    .darkTone = 90.0,
    .background = on(M::secondaryContainer),
    .contrastRatio = 4.5};
// Same tones again, from the palette whose hue is turned by 60 degrees.
const DynamicColor M::tertiary{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 40.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 4.5,
    .toneDeltaPair = &tertiaryPair};
const DynamicColor M::onTertiary{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 100.0,
    .darkTone = 20.0,
    .background = on(M::tertiary),
    .contrastRatio = 7.0};
const DynamicColor M::tertiaryContainer{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 90.0,
    .darkTone = 30.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &tertiaryPair};
const DynamicColor M::onTertiaryContainer{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 30.0,
    .darkTone = 90.0,
    .background = on(M::tertiaryContainer),
    .contrastRatio = 4.5};
// Its palette has a constant hue and chroma, so the error roles do not vary with the seed.
const DynamicColor M::error{.palette = &DynamicScheme::errorPalette,
    .lightTone = 40.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 4.5,
    .toneDeltaPair = &errorPair};
const DynamicColor M::onError{.palette = &DynamicScheme::errorPalette,
    .lightTone = 100.0,
    .darkTone = 20.0,
    .background = on(M::error),
    .contrastRatio = 7.0};
const DynamicColor M::errorContainer{.palette = &DynamicScheme::errorPalette,
    .lightTone = 90.0,
    .darkTone = 30.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &errorPair};
const DynamicColor M::onErrorContainer{.palette = &DynamicScheme::errorPalette,
    .lightTone = 30.0,
    .darkTone = 90.0,
    .background = on(M::errorContainer),
    .contrastRatio = 4.5};
const DynamicColor M::primaryFixed{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 90.0,
    .darkTone = 90.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &primaryFixedPair};
const DynamicColor M::primaryFixedDim{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 80.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &primaryFixedPair};
// The dim role is the harder background for dark text: tone 10 gives about 10.1 on 80 and 13.3 on
// 90, both above 7, so it is kept.
const DynamicColor M::onPrimaryFixed{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 10.0,
    .darkTone = 10.0,
    .background = on(M::primaryFixedDim),
    .secondBackground = on(M::primaryFixed),
    .contrastRatio = 7.0};
const DynamicColor M::onPrimaryFixedVariant{.palette = &DynamicScheme::primaryPalette,
    .lightTone = 30.0,
    .darkTone = 30.0,
    .background = on(M::primaryFixedDim),
    .secondBackground = on(M::primaryFixed),
    .contrastRatio = 4.5};
const DynamicColor M::secondaryFixed{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 90.0,
    .darkTone = 90.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &secondaryFixedPair};
const DynamicColor M::secondaryFixedDim{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 80.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &secondaryFixedPair};
// Both backgrounds are themselves paired roles, so their pair is resolved before this tone is
// checked.
const DynamicColor M::onSecondaryFixed{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 10.0,
    .darkTone = 10.0,
    .background = on(M::secondaryFixedDim),
    .secondBackground = on(M::secondaryFixed),
    .contrastRatio = 7.0};
const DynamicColor M::onSecondaryFixedVariant{.palette = &DynamicScheme::secondaryPalette,
    .lightTone = 30.0,
    .darkTone = 30.0,
    .background = on(M::secondaryFixedDim),
    .secondBackground = on(M::secondaryFixed),
    .contrastRatio = 4.5};
const DynamicColor M::tertiaryFixed{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 90.0,
    .darkTone = 90.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &tertiaryFixedPair};
const DynamicColor M::tertiaryFixedDim{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 80.0,
    .darkTone = 80.0,
    .background = highestSurface,
    .contrastRatio = 1.0,
    .toneDeltaPair = &tertiaryFixedPair};
const DynamicColor M::onTertiaryFixed{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 10.0,
    .darkTone = 10.0,
    .background = on(M::tertiaryFixedDim),
    .secondBackground = on(M::tertiaryFixed),
    .contrastRatio = 7.0};
// Tone 30 gives about 5.5 on the dim role's 80 and passes. Starting from 40 would give only 3.8,
// and the tone would be brought back to about 35.
const DynamicColor M::onTertiaryFixedVariant{.palette = &DynamicScheme::tertiaryPalette,
    .lightTone = 30.0,
    .darkTone = 30.0,
    .background = on(M::tertiaryFixedDim),
    .secondBackground = on(M::tertiaryFixed),
    .contrastRatio = 4.5};

} // namespace material_color
