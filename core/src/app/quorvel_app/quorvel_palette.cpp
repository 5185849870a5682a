/*
 * Converts colour roles into a toolkit palette and computes the in-between themes of a colour
 * change. QuorvelApp passes each value of its animation to blendThemes and applies the result,
 * which sends the blended scheme on through quorvelPalette, so the palette follows the fade step
 * by step. Neither function keeps state between calls.
 */
#include "app/quorvel_app/quorvel_palette.h"

#include <array>

namespace {

// Pointers to the members that blendThemes mixes in its loop. A role added to ColorScheme but not
// listed here would not fade: it would show the target's colour from the first step.
constexpr std::array colorRoles{
    &ColorScheme::primary,
    &ColorScheme::onPrimary,
    &ColorScheme::primaryContainer,
    &ColorScheme::onPrimaryContainer,
    &ColorScheme::inversePrimary,
    &ColorScheme::primaryFixed,
    &ColorScheme::primaryFixedDim,
    &ColorScheme::onPrimaryFixed,
    &ColorScheme::onPrimaryFixedVariant,
    &ColorScheme::secondary,
    &ColorScheme::onSecondary,
    &ColorScheme::secondaryContainer,
    &ColorScheme::onSecondaryContainer,
    &ColorScheme::secondaryFixed,
    &ColorScheme::secondaryFixedDim,
    &ColorScheme::onSecondaryFixed,
    &ColorScheme::onSecondaryFixedVariant,
    &ColorScheme::tertiary,
    &ColorScheme::onTertiary,
    &ColorScheme::tertiaryContainer,
    &ColorScheme::onTertiaryContainer,
    &ColorScheme::tertiaryFixed,
    &ColorScheme::tertiaryFixedDim,
    &ColorScheme::onTertiaryFixed,
    &ColorScheme::onTertiaryFixedVariant,
    &ColorScheme::error,
    &ColorScheme::onError,
    &ColorScheme::errorContainer,
    &ColorScheme::onErrorContainer,
    &ColorScheme::surface,
    &ColorScheme::onSurface,
    &ColorScheme::surfaceDim,
    &ColorScheme::surfaceBright,
    &ColorScheme::surfaceContainerLowest,
    &ColorScheme::surfaceContainerLow,
    &ColorScheme::surfaceContainer,
    &ColorScheme::surfaceContainerHigh,
    &ColorScheme::surfaceContainerHighest,
    &ColorScheme::surfaceVariant,
    &ColorScheme::onSurfaceVariant,
    &ColorScheme::inverseSurface,
    &ColorScheme::inverseOnSurface,
    &ColorScheme::outline,
    &ColorScheme::outlineVariant,
    &ColorScheme::shadow,
    &ColorScheme::scrim,
    &ColorScheme::surfaceTint,
    &ColorScheme::background,
    &ColorScheme::onBackground,
};

// Moves each channel, alpha included, in a straight line: red 0.2 towards 0.6 at t 0.25 gives 0.3.
// The value of t is not clamped, so the caller keeps it within 0 to 1.
QColor blend(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t),
        static_cast<float>(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

// Replaces the alpha instead of scaling it. The colour is taken by value, so the scheme's own role
// stays as it was.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

ThemeData blendThemes(const ThemeData& from, const ThemeData& to, double t)
{
    // Starting from a copy of the target means that whatever is not mixed below already has its
    // final value.
    ThemeData blended = to;
    for (const auto role : colorRoles) {
        blended.colorScheme.*role = blend(from.colorScheme.*role, to.colorScheme.*role, t);
    }
    // These colours are separate fields outside the scheme, so the loop over the roles does not
    // reach them.
    blended.pageBackgroundColor = blend(from.pageBackgroundColor, to.pageBackgroundColor, t);
    blended.appBarTheme.backgroundColor
        = blend(from.appBarTheme.backgroundColor, to.appBarTheme.backgroundColor, t);
    blended.cardTheme.color = blend(from.cardTheme.color, to.cardTheme.color, t);
    blended.cardTheme.outlineColor = blend(from.cardTheme.outlineColor, to.cardTheme.outlineColor, t);
    blended.dividerTheme.color = blend(from.dividerTheme.color, to.dividerTheme.color, t);
    return blended;
}

QPalette quorvelPalette(const ColorScheme& colors)
{
    // Roles left unset here stay unresolved, and a widget given this palette takes them from its
    // parent or the application.
    QPalette palette;
    // QuorvelApp replaces this entry with the theme's page background before it sets the palette
    // on the root view.
    palette.setColor(QPalette::Window, colors.surfaceContainerLowest);
    palette.setColor(QPalette::WindowText, colors.onSurface);
    palette.setColor(QPalette::Base, colors.surfaceContainerLow);
    palette.setColor(QPalette::AlternateBase, colors.surfaceContainer);
    palette.setColor(QPalette::Text, colors.onSurface);
    palette.setColor(QPalette::PlaceholderText, colors.onSurfaceVariant);
    palette.setColor(QPalette::Button, colors.surfaceContainerHigh);
    palette.setColor(QPalette::ButtonText, colors.onSurface);
    palette.setColor(QPalette::BrightText, colors.error);
    palette.setColor(QPalette::Highlight, colors.primary);
    palette.setColor(QPalette::HighlightedText, colors.onPrimary);
    palette.setColor(QPalette::Link, colors.primary);
    palette.setColor(QPalette::LinkVisited, colors.primary);
    palette.setColor(QPalette::ToolTipBase, colors.inverseSurface);
    palette.setColor(QPalette::ToolTipText, colors.inverseOnSurface);
    palette.setColor(QPalette::Light, colors.surfaceBright);
    palette.setColor(QPalette::Midlight, colors.surfaceContainerHigh);
    palette.setColor(QPalette::Mid, colors.outlineVariant);
    palette.setColor(QPalette::Dark, colors.outline);
    palette.setColor(QPalette::Shadow, colors.shadow);
    // Has to follow the calls above: setColor without a group writes all the groups, and would
    // overwrite the disabled colours if it ran later.
    const QColor disabled = withAlpha(colors.onSurface, 0.38);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, disabled);
    }
    return palette;
}
