/*
 * Checks the values of the light and dark themes. One test runs for both and compares component
 * colours with the theme's own scheme, after making sure that this scheme is the one generated
 * from the seed. The remaining tests pin down fixed figures: the page background of each theme and
 * the text styles.
 */
#include "ui/theme/quorvel_theme.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct ThemeCase {
    const char* name;
    // Called inside the test, so no theme is built while the table of cases is set up.
    std::function<ThemeData()> build;
    Brightness brightness;
};

class QuorvelThemes : public testing::TestWithParam<ThemeCase> { };

// Uses EXPECT rather than ASSERT, so one run reports every wrong field of a style; role tells in
// the message which style it was.
void expectStyle(
    const TextStyle& style, qreal size, int weight, qreal spacing, qreal height, const char* role)
{
    EXPECT_EQ(style.fontSize, size) << role;
    EXPECT_EQ(style.fontWeight, weight) << role;
    EXPECT_EQ(style.letterSpacing, spacing) << role;
    EXPECT_EQ(style.lineHeight, height) << role;
}

} // namespace

// Both themes take everything from their own generated scheme; they differ
// only in the scheme's brightness and what derives from it.
TEST_P(QuorvelThemes, ComponentsTakeTheirColoursFromTheSchemeOfTheBrandSeed)
{
    // theme is held by value because scheme below refers into it.
    const ThemeData theme = GetParam().build();
    const ColorScheme& scheme = theme.colorScheme;
    // Has to hold for the rest to mean much: the later lines compare the theme with its own
    // scheme, and would also pass with a scheme made from another seed.
    EXPECT_TRUE(scheme == ColorScheme::fromSeed(0xFF3D5AFE, GetParam().brightness));

    EXPECT_EQ(theme.pageBackgroundColor, scheme.surfaceContainerLowest);
    EXPECT_EQ(theme.appBarTheme.backgroundColor, scheme.surface);
    EXPECT_EQ(theme.appBarTheme.scrolledUnderElevation, 1);

    EXPECT_EQ(theme.cardTheme.color, scheme.surfaceContainerLow);
    EXPECT_EQ(theme.cardTheme.elevation, 0);
    EXPECT_EQ(theme.cardTheme.cornerRadius, 12);
    EXPECT_EQ(theme.cardTheme.outlineWidth, 1);
    // Colour and opacity are compared apart, since the outline is the scheme's colour made
    // translucent: an alpha of 128 out of 255 is about half.
    EXPECT_EQ(theme.cardTheme.outlineColor.rgb(), scheme.outlineVariant.rgb());
    EXPECT_EQ(theme.cardTheme.outlineColor.alpha(), 128);

    EXPECT_EQ(theme.dividerTheme.space, 1);
    EXPECT_TRUE(theme.inputDecorationTheme.isDense);
    EXPECT_EQ(theme.inputDecorationTheme.outlineBorderRadius, 10);
    EXPECT_EQ(theme.filledButtonTheme.cornerRadius, 10);
    EXPECT_EQ(theme.outlinedButtonTheme.cornerRadius, 10);
    EXPECT_EQ(theme.textButtonTheme.cornerRadius, 10);

    EXPECT_EQ(theme.textTheme.bodyMedium.color, scheme.onSurface);
    EXPECT_EQ(theme.textTheme.labelSmall.color, scheme.onSurface);
}

INSTANTIATE_TEST_SUITE_P(Brightness, QuorvelThemes,
    testing::Values(ThemeCase{"light", &QuorvelTheme::light, Brightness::light},
        ThemeCase{"dark", &QuorvelTheme::dark, Brightness::dark}),
    [](const testing::TestParamInfo<ThemeCase>& param) { return std::string(param.param.name); });

TEST(QuorvelTheme, PageBackgroundIsWhiteInLightAndNearBlackInDark)
{
    // The digits are alpha, red, green, blue, so the leading FF also demands that both backgrounds
    // be opaque.
    EXPECT_EQ(QuorvelTheme::light().pageBackgroundColor.rgba(), 0xFFFFFFFFU);
    EXPECT_EQ(QuorvelTheme::dark().pageBackgroundColor.rgba(), 0xFF0D0E13U);
}

// The styles the frame and the monitor screen name, from the Material
// Design 3 type scale.
TEST(QuorvelTheme, TypeScaleOfTheNamedStyles)
{
    // Taken from the light theme alone; sizes, weights and spacing are checked here, not colours.
    const TextTheme text = QuorvelTheme::light().textTheme;
    // The figures are size, weight, letter spacing and line height: displaySmall is 36 at weight
    // 400, with no extra spacing, on lines of 44.
    expectStyle(text.displaySmall, 36, 400, 0, 44, "displaySmall");
    expectStyle(text.titleMedium, 16, 500, 0.15, 24, "titleMedium");
    expectStyle(text.titleSmall, 14, 500, 0.1, 20, "titleSmall");
    expectStyle(text.bodyMedium, 14, 400, 0.25, 20, "bodyMedium");
    expectStyle(text.bodySmall, 12, 400, 0.4, 16, "bodySmall");
    expectStyle(text.labelMedium, 12, 500, 0.5, 16, "labelMedium");
    expectStyle(text.labelSmall, 11, 500, 0.5, 16, "labelSmall");
}
