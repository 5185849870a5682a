#pragma once

#include <QPushButton>

// A Material outlined button: its words in the primary colour inside a thin
// outline, for an action that stands beside a message. Assistive technology
// names it by its words; Return and Enter press it as Space does, and it
// shows the focus ring while focused from the keyboard.
class QuorvelOutlinedButton : public QPushButton {
    Q_OBJECT
public:
    // Drawn around the text button's room, which it adds to.
    static constexpr int outlineWidth = 1;

    explicit QuorvelOutlinedButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
