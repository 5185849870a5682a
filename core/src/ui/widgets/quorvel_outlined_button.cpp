/*
 * Adds a border and a press by Return to the plain push button; the base class paints first and
 * the border is stroked over the result.
 */
#include "ui/widgets/quorvel_outlined_button.h"

#include "ui/theme/quorvel_theme.h"
#include "ui/widgets/quorvel_focus_ring.h"
#include "ui/widgets/quorvel_theme_scope.h"
#include "ui/widgets/return_press.h"

#include <QPainter>

QuorvelOutlinedButton::QuorvelOutlinedButton(QWidget* parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Keyboard and pointer both reach it, as any button of a page.
    setFocusPolicy(Qt::StrongFocus);
    new QuorvelFocusRing(this, QuorvelTheme::controlRadius);
}

void QuorvelOutlinedButton::keyPressEvent(QKeyEvent* event)
{
    if (isReturnPress(*event)) {
        click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void QuorvelOutlinedButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QuorvelThemeScope::colorsOf(this).outline, outlineWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so half of it would fall outside the widget. At width 1 the
    // path moves in by 0.5, and the radius shrinks by as much to keep the outer edge at the
    // control radius.
    const qreal inset = outlineWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset),
        QuorvelTheme::controlRadius - inset, QuorvelTheme::controlRadius - inset);
}
