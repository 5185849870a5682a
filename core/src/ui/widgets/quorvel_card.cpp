#include "ui/widgets/quorvel_card.h"

#include "ui/theme/quorvel_theme.h"

#include <QPainter>

void paintQuorvelCard(QPainter& painter, const QRectF& area, const ColorScheme& colors)
{
    // Held as qreal so that half of it is 0.5; in int it would be 0.
    constexpr qreal line = cardOutlineWidth;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colors.outlineVariant, line));
    painter.setBrush(colors.surfaceContainerLow);
    // The pen is centred on its path, so half a width inwards keeps the line within the area, and
    // a radius of 11.5 gives the outer edge its 12.
    const qreal inset = line / 2;
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), QuorvelTheme::cardRadius - inset,
        QuorvelTheme::cardRadius - inset);
    painter.restore();
}
