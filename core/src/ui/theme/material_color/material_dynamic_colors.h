#pragma once

#include "ui/theme/material_color/dynamic_color.h"

namespace material_color {

// The colour roles of the Material Design 3 colour system, as the tonal-spot
// variant defines them at standard contrast. There, every declared tone
// already meets its contrast and its pair's distance, whatever the seed; the
// rules still run, so that a changed tone cannot quietly lose contrast.
struct MaterialDynamicColors {
    static const DynamicColor background;
    static const DynamicColor onBackground;
    static const DynamicColor surface;
    static const DynamicColor surfaceDim;
    static const DynamicColor surfaceBright;
    static const DynamicColor surfaceContainerLowest;
    static const DynamicColor surfaceContainerLow;
    static const DynamicColor surfaceContainer;
    static const DynamicColor surfaceContainerHigh;
    static const DynamicColor surfaceContainerHighest;
    static const DynamicColor onSurface;
    static const DynamicColor surfaceVariant;
    static const DynamicColor onSurfaceVariant;
    static const DynamicColor inverseSurface;
    static const DynamicColor inverseOnSurface;
    static const DynamicColor outline;
    static const DynamicColor outlineVariant;
    static const DynamicColor shadow;
    static const DynamicColor scrim;
    static const DynamicColor surfaceTint;
    static const DynamicColor primary;
    static const DynamicColor onPrimary;
    static const DynamicColor primaryContainer;
    static const DynamicColor onPrimaryContainer;
    static const DynamicColor inversePrimary;
    static const DynamicColor secondary;
    static const DynamicColor onSecondary;
    static const DynamicColor secondaryContainer;
    static const DynamicColor onSecondaryContainer;
    static const DynamicColor tertiary;
    static const DynamicColor onTertiary;
    static const DynamicColor tertiaryContainer;
    static const DynamicColor onTertiaryContainer;
    static const DynamicColor error;
    static const DynamicColor onError;
    static const DynamicColor errorContainer;
    static const DynamicColor onErrorContainer;
    static const DynamicColor primaryFixed;
    static const DynamicColor primaryFixedDim;
    static const DynamicColor onPrimaryFixed;
    static const DynamicColor onPrimaryFixedVariant;
    static const DynamicColor secondaryFixed;
    static const DynamicColor secondaryFixedDim;
    static const DynamicColor onSecondaryFixed;
    static const DynamicColor onSecondaryFixedVariant;
    static const DynamicColor tertiaryFixed;
    static const DynamicColor tertiaryFixedDim;
    static const DynamicColor onTertiaryFixed;
    static const DynamicColor onTertiaryFixedVariant;
};

} // namespace material_color
