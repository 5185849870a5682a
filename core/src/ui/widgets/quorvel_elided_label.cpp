/*
 * Shortens the text at paint time only, so text() keeps the full string and a wider label shows
 * more without further work. The small minimum width is what lets a layout squeeze the label far
 * enough for that to happen.
 */
#include "ui/widgets/quorvel_elided_label.h"

#include <QPainter>
#include <QStyle>

QuorvelElidedLabel::QuorvelElidedLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // The painting below measures and draws the string literally, so markup would show as tags.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// QLabel's own minimum would hold the whole unwrapped text; this one asks only for the ellipsis
// and the margins, and keeps QLabel's height.
QSize QuorvelElidedLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + margins.left() + margins.right(),
        QLabel::minimumSizeHint().height()};
}

void QuorvelElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(
        &painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown, foregroundRole());
}
