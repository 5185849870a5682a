/*
 * Writes a theme out as one Qt style sheet text. Fixed rules for named views and toolkit controls
 * come first, then rules generated from tables that match views by the dynamic properties
 * colorRole, textStyle, weight and mono. A view therefore picks its look by setting a property,
 * and the colours come from the theme passed in. Qt matches property selectors when a widget is
 * polished, so a property changed later needs a re-polish to show.
 */
#include "app/quorvel_app/quorvel_style_sheet.h"

#include <QFontDatabase>
#include <QStringList>

#include <utility>

namespace {

// The opacity multiplies the colour's own alpha: an opaque colour at 0.08 ends in 0.080, a
// half-transparent one in 0.040. QString::number writes a decimal point in any locale, as the
// style sheet syntax requires.
QString css(QColor color, double opacity = 1.0)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(QString::number(color.alphaF() * opacity, 'f', 3));
}

// Emits one text colour rule for each listed role. The names are matched exactly, so a view asking
// for a role outside this table gets no colour from these rules.
QString colorRoleRules(const ColorScheme& c)
{
    const std::pair<const char*, QColor> roles[] = {
        {"primary", c.primary},
        {"onPrimary", c.onPrimary},
        {"tertiary", c.tertiary},
        {"error", c.error},
        {"onSurface", c.onSurface},
        {"onSurfaceVariant", c.onSurfaceVariant},
        {"outline", c.outline},
        {"outlineVariant", c.outlineVariant},
    };
    QString rules;
    for (const auto& [name, color] : roles) {
        rules += QStringLiteral("*[colorRole=\"%1\"] { color: %2; }\n").arg(QLatin1String(name), css(color));
    }
    return rules;
}

// Emits one rule for each text style: size 14 with weight 500 becomes "font-size: 14px;
// font-weight: 500;". The table holds pointers into the scale, which only need to last for this
// call.
QString textStyleRules(const TextTheme& scale)
{
    const std::pair<const char*, const TextStyle*> styles[] = {
        {"displaySmall", &scale.displaySmall},
        {"headlineSmall", &scale.headlineSmall},
        {"titleLarge", &scale.titleLarge},
        {"titleMedium", &scale.titleMedium},
        {"titleSmall", &scale.titleSmall},
        {"bodyLarge", &scale.bodyLarge},
        {"bodyMedium", &scale.bodyMedium},
        {"bodySmall", &scale.bodySmall},
        {"labelLarge", &scale.labelLarge},
        {"labelMedium", &scale.labelMedium},
        {"labelSmall", &scale.labelSmall},
    };
    QString rules;
    for (const auto& [name, style] : styles) {
        rules += QStringLiteral("*[textStyle=\"%1\"] { font-size: %2px; font-weight: %3; }\n")
                     .arg(QLatin1String(name))
                     .arg(style->fontSize)
                     .arg(style->fontWeight);
    }
    // Listed after the styles so that they win over the styles' own weights.
    // The generic "monospace" means nothing on Windows, where it falls back to
    // a serif; the system's own fixed-pitch family exists on every platform.
    rules += QStringLiteral("*[weight=\"bold\"] { font-weight: 700; }\n"
                            "*[weight=\"extraBold\"] { font-weight: 800; }\n"
                            "*[mono=\"true\"] { font-family: \"%1\"; }\n")
                 .arg(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    return rules;
}

} // namespace

// The text is built afresh from the theme on each call, so a change of theme shows only once the
// new text is set.
QString quorvelStyleSheet(const ThemeData& theme)
{
    const ColorScheme& c = theme.colorScheme;
    QString sheet;
    sheet += QStringLiteral("#quorvelApp { background: %1; }\n").arg(css(theme.pageBackgroundColor));
    // The transparent background lets the bar or card behind a label show through.
    sheet += QStringLiteral("QLabel { color: %1; background: transparent; }\n").arg(css(c.onSurface));
    sheet
        += QStringLiteral("#quorvelTopBar { background: %1; }\n").arg(css(theme.appBarTheme.backgroundColor));
    sheet += QStringLiteral("#_FooterBar { background: %1; }\n").arg(css(c.surfaceContainerLowest));
    // The graph and the info box: the card's colour and corners, outlined by
    // the full outlineVariant line.
    sheet += QStringLiteral("*[card] { background: %1; border: 1px solid %2; border-radius: %3px; }\n")
                 .arg(css(theme.cardTheme.color), css(c.outlineVariant))
                 .arg(theme.cardTheme.cornerRadius);
    // A bool property set to true matches here, since Qt compares property values as text.
    sheet += QStringLiteral("*[divider=\"true\"] { background: %1; border: none; }\n")
                 .arg(css(theme.dividerTheme.color));

    // The pressed rule must come after the hover rule: a button pressed with the mouse is also
    // hovered, both selectors weigh the same, and the later one wins. The indicator rule removes
    // the small arrow that a button with a menu would otherwise draw.
    sheet += QStringLiteral(
        "QToolButton[iconButton=\"true\"] { color: %1; background: transparent; border: none;"
        " border-radius: 20px; padding: 0px; }\n"
        "QToolButton[iconButton=\"true\"]:hover { background: %2; }\n"
        "QToolButton[iconButton=\"true\"]:pressed { background: %3; }\n"
        "QToolButton[iconButton=\"true\"]::menu-indicator { image: none; width: 0px; }\n")
                 .arg(css(c.onSurfaceVariant), css(c.onSurface, 0.08), css(c.onSurface, 0.12));

    // The left padding of 36px makes room for the check mark: it starts at 12px and is 16px wide,
    // so it ends at 28px and leaves 8px before the text.
    sheet
        += QStringLiteral("QMenu { background: %1; color: %2; border: 1px solid %3; border-radius: 4px;"
                          " padding: 8px 0px; }\n"
                          "QMenu::item { padding: 8px 24px 8px 36px; background: transparent; }\n"
                          "QMenu::item:selected { background: %4; }\n"
                          "QMenu::indicator { width: 16px; height: 16px; left: 12px; }\n")
               .arg(css(c.surfaceContainer), css(c.onSurface), css(c.outlineVariant), css(c.onSurface, 0.08));

    sheet += QStringLiteral("QToolTip { background: %1; color: %2; border: none; border-radius: 4px;"
                            " padding: 4px 8px; font-size: 12px; }\n")
                 .arg(css(c.inverseSurface), css(c.inverseOnSurface));

    sheet += QStringLiteral("QDialog { background: %1; }\n").arg(css(c.surfaceContainerHigh));
    // The call with three arguments fills %1 to %3, the lowest numbers, and leaves %4 for the
    // radius, although %4 comes first in the text.
    sheet += QStringLiteral(
        "QPushButton { background: transparent; color: %1; border: none; border-radius: %4px;"
        " padding: 8px 16px; min-width: 48px; font-weight: 500; }\n"
        "QPushButton:hover { background: %2; }\n"
        "QPushButton:pressed { background: %3; }\n")
                 .arg(css(c.primary), css(c.primary, 0.08), css(c.primary, 0.12))
                 .arg(theme.textButtonTheme.cornerRadius);
    // Adds to the rule above instead of replacing it: the property makes this selector more
    // specific, so its border and radius win, while padding, text colour and the hover and pressed
    // backgrounds still apply.
    sheet += QStringLiteral("QPushButton[outlined=\"true\"] { border: 1px solid %1; border-radius: %2px; }\n")
                 .arg(css(c.outline))
                 .arg(theme.outlinedButtonTheme.cornerRadius);

    // Zero height removes the arrow buttons at both ends, and the minimum height keeps the handle
    // large enough to grab in long content. Horizontal bars are not covered.
    sheet += QStringLiteral(
        "QScrollBar:vertical { background: transparent; width: 8px; margin: 4px 2px 4px 0px; }\n"
        "QScrollBar::handle:vertical { background: %1; border-radius: 3px; min-height: 24px; }\n"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }\n"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }\n")
                 .arg(css(c.outlineVariant));

    // A property selector outweighs the plain QLabel rule, so a label with colorRole "error" takes
    // the error colour while unmarked labels stay onSurface.
    sheet += colorRoleRules(c);
    sheet += textStyleRules(theme.textTheme);
    return sheet;
}
