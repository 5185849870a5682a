/*
 * Fills the fixed type scale, varying only the colour, which is copied into every style. The
 * values in each row are size, weight, letter spacing, line height and colour, in that order. Line
 * heights are absolute, not factors: bodyMedium sets 14 pixel text on a 20 pixel line.
 */
#include "ui/theme/text_theme.h"

TextTheme TextTheme::material3(const QColor& color)
{
    constexpr int regular = 400;
    constexpr int medium = 500;
    return TextTheme{
        .displayLarge = {57, regular, -0.25, 64, color},
        .displayMedium = {45, regular, 0, 52, color},
        .displaySmall = {36, regular, 0, 44, color},
        .headlineLarge = {32, regular, 0, 40, color},
        .headlineMedium = {28, regular, 0, 36, color},
        .headlineSmall = {24, regular, 0, 32, color},
        .titleLarge = {22, regular, 0, 28, color},
        .titleMedium = {16, medium, 0.15, 24, color},
        .titleSmall = {14, medium, 0.1, 20, color},
        .bodyLarge = {16, regular, 0.5, 24, color},
        .bodyMedium = {14, regular, 0.25, 20, color},
        .bodySmall = {12, regular, 0.4, 16, color},
        .labelLarge = {14, medium, 0.1, 20, color},
        .labelMedium = {12, medium, 0.5, 16, color},
        .labelSmall = {11, medium, 0.5, 16, color},
    };
}
