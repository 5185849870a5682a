#include "ui/home_view/signal_painter.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>

namespace {

constexpr double lineWidth = 2.5;
constexpr double dotRadius = 5.0;

// Whether the line bends at b on its way from a to c; where it runs straight
// on, the segments' ends already meet without a join.
bool bendsAt(QPointF a, QPointF b, QPointF c)
{
    const QPointF in = b - a;
    const QPointF out = c - b;
    return in.x() * out.y() != in.y() * out.x() || in.x() * out.x() + in.y() * out.y() < 0;
}

} // namespace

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

// Drawn once a second over the whole canvas, so it uses the toolkit's fast
// paths, each of which gives the same picture as the general one: the area's
// edge along the line lies under the line's opaque middle, so it is filled
// without antialiasing; the line is its straight segments, the fast way to
// stroke them, with a round join laid over each bend.
void SignalPainter::paint(QPainter& canvas, QSizeF size) const
{
    const double w = size.width();
    const double h = size.height();

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing);
    canvas.setBrush(Qt::NoBrush);
    // Flat ends: the lines span the canvas exactly, also where nothing clips
    // them.
    canvas.setPen(QPen(gridColor_, 1.0, Qt::SolidLine, Qt::FlatCap));
    for (const double level : {0.25, 0.5, 0.75}) {
        canvas.drawLine(QPointF(0, level * h), QPointF(w, level * h));
    }

    const std::size_t n = values_->size();
    if (n >= 2) {
        QPolygonF points;
        points.reserve(static_cast<qsizetype>(n) + 2);
        for (std::size_t i = 0; i < n; ++i) {
            points.append(pointAt(i, size));
        }

        QPolygonF area = points;
        area.append(QPointF(w, h));
        area.append(QPointF(0, h));
        canvas.setRenderHint(QPainter::Antialiasing, false);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(fillColor_);
        canvas.drawPolygon(area);
        canvas.setRenderHint(QPainter::Antialiasing, true);

        QList<QLineF> segments;
        segments.reserve(points.size() - 1);
        for (qsizetype i = 1; i < points.size(); ++i) {
            segments.append(QLineF(points[i - 1], points[i]));
        }
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(lineColor_, lineWidth, Qt::SolidLine, Qt::FlatCap));
        canvas.drawLines(segments);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(lineColor_);
        for (qsizetype i = 1; i + 1 < points.size(); ++i) {
            if (bendsAt(points[i - 1], points[i], points[i + 1])) {
                canvas.drawEllipse(points[i], lineWidth / 2, lineWidth / 2);
            }
        }

        const QPointF last = points.back();
        canvas.drawEllipse(last, dotRadius, dotRadius);
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(Qt::white, 2.0));
        canvas.drawEllipse(last, dotRadius, dotRadius);
    }
    canvas.restore();
}
