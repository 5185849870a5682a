/*
 * Shows a ring around a control while keyboard focus is on it. The ring filters the control's
 * events, remembers in fromKeyboard_ how the focus came, and calls follow to place, show or hide
 * itself. It has three placements: in the control's parent, in a further ancestor, or inside the
 * control around a part of it. follow and shape must agree on the placement, since one sets the
 * geometry and the other finds the ringed shape within it.
 */
#include "ui/widgets/quorvel_focus_ring.h"

#include "ui/widgets/quorvel_theme_scope.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>

#include <cmath>

namespace {

// How far the ring reaches past the ringed shape, in whole pixels.
const int reach = static_cast<int>(std::ceil(QuorvelFocusRing::offset + QuorvelFocusRing::lineWidth));

} // namespace

QuorvelFocusRing::QuorvelFocusRing(QWidget* control, qreal cornerRadius)
    : QuorvelFocusRing(control, std::function<QRect()>(), cornerRadius)
{
}

// The holder must be an ancestor of the control, as follow maps the control's position into it.
// With inParent_ false, the ring stays in the holder when the control gets another parent.
QuorvelFocusRing::QuorvelFocusRing(QWidget* control, QWidget* holder, qreal cornerRadius)
    : QuorvelFocusRing(control, std::function<QRect()>(), cornerRadius)
{
    inParent_ = false;
    setParent(holder);
    // The control moves in the holder when anything between them moves.
    for (QWidget* between = control->parentWidget(); between != nullptr && between != holder;
         between = between->parentWidget()) {
        between->installEventFilter(this);
    }
}

// A non-empty part makes the control itself the ring's parent. inParent_ has to stay declared
// before part_: members are initialised in declaration order, and after the move part can no
// longer be tested.
QuorvelFocusRing::QuorvelFocusRing(QWidget* control, std::function<QRect()> part, qreal cornerRadius)
    : QFocusFrame(part ? control : control->parentWidget())
    , control_(control)
    , inParent_(!part)
    , part_(std::move(part))
    , cornerRadius_(cornerRadius)
{
    setObjectName(QStringLiteral("focusRing"));
    // The ring lies on top of the control, so clicks have to pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    control_->installEventFilter(this);
    hide();
}

bool QuorvelFocusRing::eventFilter(QObject* watched, QEvent* event)
{
    // These are the widgets between control and holder. Their moves shift the control within the
    // holder without sending the control an event.
    if (watched != control_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            follow();
        }
        return QFocusFrame::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
            fromKeyboard_ = true;
            break;
        case Qt::MouseFocusReason:
            fromKeyboard_ = false;
            break;
        default:
            // Back from a menu or another window: as it was before.
            break;
        }
        follow();
        break;
    case QEvent::FocusOut:
        // A menu or another window takes the focus only for a while, so the flag survives. After
        // Tab, an opened and closed menu brings the ring back; any other loss clears it.
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::PopupFocusReason:
        case Qt::ActiveWindowFocusReason:
            break;
        default:
            fromKeyboard_ = false;
            break;
        }
        follow();
        break;
    case QEvent::MouseButtonPress:
        // The pointer has taken over.
        fromKeyboard_ = false;
        follow();
        break;
    case QEvent::ParentChange:
        if (inParent_) {
            setParent(control_->parentWidget());
        }
        follow();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        follow();
        break;
    default:
        break;
    }
    return false;
}

void QuorvelFocusRing::follow()
{
    // The flag alone is not enough: it stays true while a menu has the focus and while the control
    // is hidden.
    const bool shown
        = fromKeyboard_ && control_->hasFocus() && control_->isVisible() && parentWidget() != nullptr;
    if (shown) {
        const QRect around(control_->mapTo(parentWidget(), QPoint(0, 0)), control_->size());
        // A control at (20, 10) sized 100 x 40 gets a ring at (15, 5) sized 110 x 50. With a part,
        // the ring covers the whole control, so both share one coordinate system.
        setGeometry(part_ ? control_->rect() : around.adjusted(-reach, -reach, reach, reach));
        raise();
        // A part can move while the ring's geometry stays the same, and then nothing else would
        // ask for a repaint.
        update();
    }
    setVisible(shown);
}

// Takes off the reach that follow added, which gives back the control's own size. A part is asked
// for anew at each paint.
QRectF QuorvelFocusRing::shape() const
{
    return part_ ? QRectF(part_()) : QRectF(rect().adjusted(reach, reach, -reach, -reach));
}

void QuorvelFocusRing::paintEvent(QPaintEvent*)
{
    // The line's middle lies half its width beyond the gap.
    const qreal middle = offset + lineWidth / 2;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QuorvelThemeScope::colorsOf(this).secondary, lineWidth));
    painter.setBrush(Qt::NoBrush);
    // The path runs 3.5 pixels out, so the line covers 2 to 5, just filling the reach. The radius
    // grows by the same 3.5, which keeps the gap even around the corners.
    painter.drawRoundedRect(
        shape().adjusted(-middle, -middle, middle, middle), cornerRadius_ + middle, cornerRadius_ + middle);
}
