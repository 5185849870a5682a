#include "ui/widgets/quorvel_outlined_button.h"

#include "ui/theme/quorvel_theme.h"
#include "ui/widgets/quorvel_focus_ring.h"
#include "ui/widgets/return_press.h"

QuorvelOutlinedButton::QuorvelOutlinedButton(QWidget* parent)
    : QPushButton(parent)
{
    setProperty("outlined", true);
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
