/*
 * Turns the names of text styles into fonts. A name is looked up in a table over one shared type
 * scale, its size and weight are laid over the font the widget already has, and the colour role is
 * passed on separately.
 */
#include "ui/widgets/quorvel_text.h"

#include "ui/theme/text_theme.h"
#include "ui/widgets/quorvel_color_role.h"

#include <cstring>
#include <utility>

namespace {

// The result refers into the static scale, so it stays valid after the call. The name must not be
// null, as strcmp reads it.
const TextStyle& textStyleNamed(const char* name)
{
    // Sizes and weights are the same in every theme; only the colours differ.
    static const TextTheme scale = TextTheme::material3(QColor());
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
    for (const auto& [styleName, style] : styles) {
        if (std::strcmp(styleName, name) == 0) {
            return *style;
        }
    }
    // An unknown name falls back to body text without any sign of it, so a misspelt style shows
    // only on screen.
    return scale.bodyMedium;
}

} // namespace

void setQuorvelTextStyle(QWidget* widget, const char* textStyle, const char* colorRole, const char* weight)
{
    const TextStyle& style = textStyleNamed(textStyle);
    QFont font = widget->font();
    // Pixel sizes are whole numbers, so a fraction is cut off: 14.5 would become 14.
    font.setPixelSize(static_cast<int>(style.fontSize));
    int fontWeight = style.fontWeight;
    if (weight != nullptr) {
        // Any weight other than "extraBold" gives bold; null keeps the style's own.
        fontWeight = std::strcmp(weight, "extraBold") == 0 ? QFont::ExtraBold : QFont::Bold;
    }
    font.setWeight(static_cast<QFont::Weight>(fontWeight));
    widget->setFont(font);
    setQuorvelTextColor(widget, colorRole);
}

QLabel* quorvelLabel(
    const QString& text, const char* textStyle, const char* colorRole, const char* weight, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The default format guesses whether a text is markup; as plain text, tags in it are shown as
    // they are written.
    label->setTextFormat(Qt::PlainText);
    setQuorvelTextStyle(label, textStyle, colorRole, weight);
    return label;
}
