/*
 * Turns one seed colour and a brightness into a full set of theme colours. The seed is first
 * expanded into a scheme of tonal palettes, then a table pairs each colour member with the role
 * that computes it, and a single loop resolves the roles against that scheme. The table is
 * constant and the scheme is local to the call, so calls share no changing state here.
 */
#include "ui/theme/color_scheme.h"

#include "ui/theme/material_color/dynamic_scheme.h"
#include "ui/theme/material_color/material_dynamic_colors.h"

#include <array>
#include <utility>

namespace {

using material_color::DynamicColor;
using Roles = material_color::MaterialDynamicColors;

// Pairs a pointer to member with the address of a role, so a new colour needs a row here as well
// as its member. The size must be raised with it: too many rows fail to compile, while a size
// larger than the list leaves null pairs at the end that the loop would dereference. Only
// addresses are stored; a role's value is first read when its argb runs.
const std::array<std::pair<QColor ColorScheme::*, const DynamicColor*>, 49> roleSources{{
    {&ColorScheme::primary, &Roles::primary},
    {&ColorScheme::onPrimary, &Roles::onPrimary},
    {&ColorScheme::primaryContainer, &Roles::primaryContainer},
    {&ColorScheme::onPrimaryContainer, &Roles::onPrimaryContainer},
    {&ColorScheme::inversePrimary, &Roles::inversePrimary},
    {&ColorScheme::primaryFixed, &Roles::primaryFixed},
    {&ColorScheme::primaryFixedDim, &Roles::primaryFixedDim},
    {&ColorScheme::onPrimaryFixed, &Roles::onPrimaryFixed},
    {&ColorScheme::onPrimaryFixedVariant, &Roles::onPrimaryFixedVariant},
    {&ColorScheme::secondary, &Roles::secondary},
    {&ColorScheme::onSecondary, &Roles::onSecondary},
    {&ColorScheme::secondaryContainer, &Roles::secondaryContainer},
    {&ColorScheme::onSecondaryContainer, &Roles::onSecondaryContainer},
    {&ColorScheme::secondaryFixed, &Roles::secondaryFixed},
    {&ColorScheme::secondaryFixedDim, &Roles::secondaryFixedDim},
    {&ColorScheme::onSecondaryFixed, &Roles::onSecondaryFixed},
    {&ColorScheme::onSecondaryFixedVariant, &Roles::onSecondaryFixedVariant},
    {&ColorScheme::tertiary, &Roles::tertiary},
    {&ColorScheme::onTertiary, &Roles::onTertiary},
    {&ColorScheme::tertiaryContainer, &Roles::tertiaryContainer},
    {&ColorScheme::onTertiaryContainer, &Roles::onTertiaryContainer},
    {&ColorScheme::tertiaryFixed, &Roles::tertiaryFixed},
    {&ColorScheme::tertiaryFixedDim, &Roles::tertiaryFixedDim},
    {&ColorScheme::onTertiaryFixed, &Roles::onTertiaryFixed},
    {&ColorScheme::onTertiaryFixedVariant, &Roles::onTertiaryFixedVariant},
    {&ColorScheme::error, &Roles::error},
    {&ColorScheme::onError, &Roles::onError},
    {&ColorScheme::errorContainer, &Roles::errorContainer},
    {&ColorScheme::onErrorContainer, &Roles::onErrorContainer},
    {&ColorScheme::surface, &Roles::surface},
    {&ColorScheme::onSurface, &Roles::onSurface},
    {&ColorScheme::surfaceDim, &Roles::surfaceDim},
    {&ColorScheme::surfaceBright, &Roles::surfaceBright},
    {&ColorScheme::surfaceContainerLowest, &Roles::surfaceContainerLowest},
    {&ColorScheme::surfaceContainerLow, &Roles::surfaceContainerLow},
    {&ColorScheme::surfaceContainer, &Roles::surfaceContainer},
    {&ColorScheme::surfaceContainerHigh, &Roles::surfaceContainerHigh},
    {&ColorScheme::surfaceContainerHighest, &Roles::surfaceContainerHighest},
    {&ColorScheme::surfaceVariant, &Roles::surfaceVariant},
    {&ColorScheme::onSurfaceVariant, &Roles::onSurfaceVariant},
    {&ColorScheme::inverseSurface, &Roles::inverseSurface},
    {&ColorScheme::inverseOnSurface, &Roles::inverseOnSurface},
    {&ColorScheme::outline, &Roles::outline},
    {&ColorScheme::outlineVariant, &Roles::outlineVariant},
    {&ColorScheme::shadow, &Roles::shadow},
    {&ColorScheme::scrim, &Roles::scrim},
    {&ColorScheme::surfaceTint, &Roles::surfaceTint},
    {&ColorScheme::background, &Roles::background},
    {&ColorScheme::onBackground, &Roles::onBackground},
}};

} // namespace

// Resolves the roles independently of their order in the table, since each one works out any
// background it needs from the scheme itself.
ColorScheme ColorScheme::fromSeed(QRgb seed, Brightness brightness)
{
    // The enum becomes a flag here, and the roles choose their light or dark tone by that flag.
    const auto scheme = material_color::DynamicScheme::tonalSpot(seed, brightness == Brightness::dark);
    // Value-initialised, so a member without a row in the table keeps its default instead of an
    // indeterminate value.
    ColorScheme colors{};
    colors.brightness = brightness;
    for (const auto& [member, role] : roleSources) {
        // fromRgba takes the alpha from the top byte, whereas constructing a QColor from a QRgb
        // would ignore it.
        colors.*member = QColor::fromRgba(role->argb(scheme));
    }
    return colors;
}
