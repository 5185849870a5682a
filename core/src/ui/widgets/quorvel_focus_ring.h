#pragma once

#include <QFocusFrame>

#include <functional>

// The focus indicator of Material 3: a ring 3 logical pixels wide in the
// secondary colour role, 2 pixels outside the control's shape. It shows while
// the control has focus that came from the keyboard (Tab, Shift+Tab, a
// shortcut), not after a click, and follows the control.
//
// The ring is a widget of its own laid over the control, so that it can reach
// past the control into the space around it; being a focus frame, assistive
// technology leaves it out.
class QuorvelFocusRing : public QFocusFrame {
    Q_OBJECT
public:
    static constexpr qreal lineWidth = 3.0;
    static constexpr qreal offset = 2.0;

    // Around the whole control, in its parent; the control's corners are
    // rounded by cornerRadius (half its height for a circle).
    QuorvelFocusRing(QWidget* control, qreal cornerRadius);

    // Around the whole control, in `holder`, an ancestor further out: for a
    // control whose parent has no room around it.
    QuorvelFocusRing(QWidget* control, QWidget* holder, qreal cornerRadius);

    // Inside the control, around the part of it that `part` gives in the
    // control's coordinates: for a control at the window's edge, where the
    // space around it lies outside the window.
    QuorvelFocusRing(QWidget* control, std::function<QRect()> part, qreal cornerRadius);

    // Places the ring again: for a part that moved within its control.
    void follow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The ringed shape in the ring's own coordinates.
    QRectF shape() const;

    QWidget* control_;
    // The ring lies in the control's parent, whichever it is at the time.
    bool inParent_;
    std::function<QRect()> part_;
    qreal cornerRadius_;
    bool fromKeyboard_ = false;
};
