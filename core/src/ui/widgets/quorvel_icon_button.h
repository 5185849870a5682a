#pragma once

#include "ui/widgets/material_icon.h"

#include <QToolButton>

// A round icon button of the frame: a glyph of the icon font, 40 logical
// pixels across. The glyph means nothing to assistive technology, so the
// button is named by the words of its tooltip; and Return and Enter press it
// as Space does. A button with a menu shows the menu to assistive technology
// as its child, and opens it on its show-menu action; opened so or by the
// keyboard, the menu starts on its checked entry, or else its first.
class QuorvelIconButton : public QToolButton {
    Q_OBJECT
public:
    explicit QuorvelIconButton(MaterialIcon icon, QWidget* parent = nullptr);

    void setGlyph(MaterialIcon icon);
    // The words that a hover shows and a screen reader speaks, for the
    // button and for its menu; set after the menu.
    void setLabel(const QString& words);

    // The next opening of the menu comes from the keyboard or from
    // assistive technology, not from the pointer.
    void menuFromKeyboard();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool openingFromKeyboard_ = false;
};
