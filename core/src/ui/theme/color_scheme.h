/*
 * Carries one finished set of colours for a single brightness as plain values, made by fromSeed
 * and then only read or compared. Each "on" colour is meant for content drawn over the colour
 * whose name follows the "on", so the two should be used together.
 */
#pragma once

#include "ui/theme/brightness.h"

#include <QColor>
#include <QRgb>

// The colour roles of the Material Design 3 colour system, generated from one
// seed colour by the tonal-spot variant at standard contrast. Views name
// their colours by these roles.
struct ColorScheme {
    Brightness brightness;

    QColor primary;
    QColor onPrimary;
    QColor primaryContainer;
    QColor onPrimaryContainer;
    QColor inversePrimary;
    // The fixed roles are defined with the same tones in light and dark schemes: 90 for the fixed
    // colour and 80 for its dim twin.
    QColor primaryFixed;
    QColor primaryFixedDim;
    QColor onPrimaryFixed;
    QColor onPrimaryFixedVariant;

    QColor secondary;
    QColor onSecondary;
    QColor secondaryContainer;
    QColor onSecondaryContainer;
    QColor secondaryFixed;
    QColor secondaryFixedDim;
    QColor onSecondaryFixed;
    QColor onSecondaryFixedVariant;

    QColor tertiary;
    QColor onTertiary;
    QColor tertiaryContainer;
    QColor onTertiaryContainer;
    QColor tertiaryFixed;
    QColor tertiaryFixedDim;
    QColor onTertiaryFixed;
    QColor onTertiaryFixedVariant;

    QColor error;
    QColor onError;
    QColor errorContainer;
    QColor onErrorContainer;

    QColor surface;
    QColor onSurface;
    QColor surfaceDim;
    QColor surfaceBright;
    QColor surfaceContainerLowest;
    QColor surfaceContainerLow;
    QColor surfaceContainer;
    QColor surfaceContainerHigh;
    QColor surfaceContainerHighest;
    QColor surfaceVariant;
    QColor onSurfaceVariant;
    QColor inverseSurface;
    QColor inverseOnSurface;

    QColor outline;
    QColor outlineVariant;
    QColor shadow;
    QColor scrim;
    QColor surfaceTint;

    QColor background;
    QColor onBackground;

    // Brightness takes part in the comparison, so two schemes with equal colours but different
    // brightness are unequal. QColor also compares its colour spec, not just the visible colour.
    bool operator==(const ColorScheme&) const = default;

    static ColorScheme fromSeed(QRgb seed, Brightness brightness);
};
