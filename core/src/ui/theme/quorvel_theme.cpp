/*
 * Turns one seed colour and a brightness into a complete set of theme values. Both public calls go
 * through build, which first generates the scheme and then takes every component colour from it.
 * The result is a value of its own, so a caller that keeps one must ask again to get the other
 * brightness.
 */
#include "ui/theme/quorvel_theme.h"

namespace {

// Works on its own copy, so the scheme's outlineVariant stays as it was for the divider.
QColor withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

} // namespace

ThemeData QuorvelTheme::light()
{
    return build(Brightness::light);
}

ThemeData QuorvelTheme::dark()
{
    return build(Brightness::dark);
}

// Everything but the colour scheme is the same in both themes; what differs
// comes only from the scheme's roles.
ThemeData QuorvelTheme::build(Brightness brightness)
{
    const ColorScheme scheme = ColorScheme::fromSeed(seedColor, brightness);
    return ThemeData{
        .colorScheme = scheme,
        .textTheme = TextTheme::material3(scheme.onSurface),
        .pageBackgroundColor = scheme.surfaceContainerLowest,
        .appBarTheme = {.backgroundColor = scheme.surface, .scrolledUnderElevation = 1},
        .cardTheme = {.color = scheme.surfaceContainerLow,
            .elevation = 0,
            .cornerRadius = cardRadius,
            .outlineColor = withOpacity(scheme.outlineVariant, 0.5),
            .outlineWidth = 1},
        .dividerTheme = {.space = 1, .thickness = 1, .color = scheme.outlineVariant},
        .inputDecorationTheme = {.isDense = true, .outlineBorderRadius = controlRadius},
        .filledButtonTheme = {.cornerRadius = controlRadius},
        .outlinedButtonTheme = {.cornerRadius = controlRadius},
        .textButtonTheme = {.cornerRadius = controlRadius},
    };
}
