/*
 * Draws a rounded background in the theme's colour and lets QLabel paint the text over it, within
 * the margins set in the constructor.
 */
#include "ui/home_view/quality_badge.h"

#include "ui/widgets/quorvel_text.h"
#include "ui/widgets/quorvel_theme_scope.h"

#include <QPainter>

QualityBadge::QualityBadge(QWidget* parent)
    : ReadingLabel(parent)
{
    setObjectName(QStringLiteral("qualityBadge"));
    setContentsMargins(10, 3, 10, 3);
    setQuorvelTextStyle(this, "labelMedium", "onSurface", "bold");
}

void QualityBadge::paintEvent(QPaintEvent* event)
{
    {
        // This painter must end with its scope, before QLabel opens its own on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QuorvelThemeScope::colorsOf(this).surfaceContainerHighest);
        const qreal radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
    }
    QLabel::paintEvent(event);
}
