#pragma once

#include "ui/theme/color_scheme.h"

#include <QWidget>

// A view that puts a colour scheme in force for everything inside it, popups
// and dialogs opened from there included. Views that paint by hand read
// their colours here at paint time and repaint on QEvent::PaletteChange,
// which the scope sends whenever its colours change.
class QuorvelThemeScope : public QWidget {
    Q_OBJECT
public:
    explicit QuorvelThemeScope(QWidget* parent = nullptr);

    const ColorScheme& colors() const { return colors_; }

    // The colours of the nearest scope around widget; the light theme's when
    // there is none (a view shown on its own).
    static const ColorScheme& colorsOf(const QWidget* widget);

protected:
    // Sets the colours; the caller then changes the palette, which tells
    // every view inside to repaint.
    void setColors(ColorScheme colors) { colors_ = std::move(colors); }

private:
    ColorScheme colors_;
};
