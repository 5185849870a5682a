/*
 * Finds the colours for a widget by climbing its parents, starting with the widget itself, to the
 * nearest scope.
 */
#include "ui/widgets/quorvel_theme_scope.h"

#include "ui/theme/quorvel_theme.h"

QuorvelThemeScope::QuorvelThemeScope(QWidget* parent)
    : QWidget(parent)
    , colors_(QuorvelTheme::light().colorScheme)
{
}

const ColorScheme& QuorvelThemeScope::colorsOf(const QWidget* widget)
{
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (const auto* scope = qobject_cast<const QuorvelThemeScope*>(at)) {
            return scope->colors();
        }
    }
    // Built once on first need and kept, so the returned reference stays valid.
    static const ColorScheme standalone = QuorvelTheme::light().colorScheme;
    return standalone;
}
