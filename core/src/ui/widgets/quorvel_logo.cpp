/*
 * Paints a square mark whose lengths are all shares of the widget's width, which the constructor
 * fixes. Colours are looked up at each paint, so a palette change needs no more than a repaint.
 */
#include "ui/widgets/quorvel_logo.h"

#include "ui/widgets/quorvel_theme_scope.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

QuorvelLogo::QuorvelLogo(int size, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(size, size);
}

void QuorvelLogo::paintEvent(QPaintEvent*)
{
    const ColorScheme& colors = QuorvelThemeScope::colorsOf(this);
    const qreal z = width();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient gradient(QPointF(0, 0), QPointF(z, z));
    gradient.setColorAt(0, colors.primary);
    gradient.setColorAt(1, colors.tertiary);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(0, 0, z, z), 0.28 * z, 0.28 * z);

    // Fonts take whole pixel sizes; draw at a large size and scale down so
    // the letter is exactly 0.62 z high at any z.
    constexpr int drawnSize = 100;
    QFont letterFont = font();
    letterFont.setPixelSize(drawnSize);
    letterFont.setWeight(QFont::ExtraBold);
    // At z = 26 this is 0.62 * 26 / 100 = 0.1612, which brings the 100 pixel font down to 16.12.
    const qreal scale = 0.62 * z / drawnSize;
    painter.scale(scale, scale);
    painter.setFont(letterFont);
    painter.setPen(colors.onPrimary);
    // The painter is scaled by now, so the box is divided by the same factor to cover the whole
    // widget.
    painter.drawText(QRectF(0, 0, z / scale, z / scale), Qt::AlignCenter, QStringLiteral("Q"));
}

void QuorvelLogo::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
    QWidget::changeEvent(event);
}
