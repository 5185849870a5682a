#pragma once

#include <QLabel>

// Text styles and colour roles are given to labels by name: the style's size
// and weight become the widget's font, and the colour role its text colour
// (quorvel_color_role.h), so a change of theme recolours every label at once.
//   textStyle  a role of the type scale: "bodySmall", "titleMedium", ...
//   colorRole  a colour role: "outline", "error", "primary", ...
//   weight     "bold" or "extraBold" over the style's own weight
void setQuorvelTextStyle(
    QWidget* widget, const char* textStyle, const char* colorRole = nullptr, const char* weight = nullptr);

// A label on one line or wrapped, styled as above.
QLabel* quorvelLabel(const QString& text, const char* textStyle, const char* colorRole = nullptr,
    const char* weight = nullptr, QWidget* parent = nullptr);
