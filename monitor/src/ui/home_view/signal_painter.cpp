#include "ui/home_view/signal_painter.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

SignalPainter::SignalPainter(Values values, QColor lineColor, QColor gridColor, QColor fillColor)
    : values_(values ? std::move(values) : std::make_shared<const std::vector<double>>())
    , lineColor_(lineColor)
    , gridColor_(gridColor)
    , fillColor_(fillColor)
{
}

QPointF SignalPainter::pointAt(std::size_t i, QSizeF size) const
{
    const std::size_t n = values_->size();
    const double step = n > 1 ? size.width() / static_cast<double>(n - 1) : 0.0;
    const double v = std::clamp((*values_)[i], 0.0, 100.0);
    return {static_cast<double>(i) * step, size.height() * (1.0 - v / 100.0)};
}

void SignalPainter::paint(QPainter& canvas, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setBrush(Qt::NoBrush);
    canvas.setPen(QPen(gridColor_, 1.0));
    for (const double level : {0.25, 0.5, 0.75}) {
        canvas.drawLine(QPointF(0, level * h), QPointF(w, level * h));
    }

    const std::size_t n = values_->size();
    if (n >= 2) {
        QPainterPath line;
        line.moveTo(0, pointAt(0, size).y());
        for (std::size_t i = 1; i < n; ++i) {
            line.lineTo(pointAt(i, size));
        }
        QPainterPath fill = line;
        fill.lineTo(w, h);
        fill.lineTo(0, h);
        fill.closeSubpath();

        canvas.fillPath(fill, fillColor_);
        canvas.strokePath(line, QPen(lineColor_, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));

        const QPointF last = pointAt(n - 1, size);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(lineColor_);
        canvas.drawEllipse(last, 5.0, 5.0);
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(Qt::white, 2.0));
        canvas.drawEllipse(last, 5.0, 5.0);
    }
    canvas.restore();
}
