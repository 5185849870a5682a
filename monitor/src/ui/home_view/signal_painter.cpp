#include "ui/home_view/signal_painter.h"

#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <QRect>
#include <QtMath>

#include <algorithm>

namespace {

constexpr double lineWidth = 2.5;
constexpr double dotRadius = 5.0;
constexpr double gridLevels[] = {0.25, 0.5, 0.75};
constexpr std::size_t segmentsPerPiece = 16;

// Whether the line bends at b on its way from a to c; where it runs straight
// on, the segments' ends already meet without a join.
bool bendsAt(QPointF a, QPointF b, QPointF c)
{
    const QPointF in = b - a;
    const QPointF out = c - b;
    return in.x() * out.y() != in.y() * out.x() || in.x() * out.x() + in.y() * out.y() < 0;
}

// For each pixel column, the first row of the area under the line: the rows
// whose centres lie below the line at the column's centre, as a fill of the
// area without antialiasing would take them.
std::vector<int> areaTops(const std::vector<QPointF>& line, int columns)
{
    std::vector<int> tops;
    if (line.size() < 2) {
        return tops;
    }
    tops.reserve(static_cast<std::size_t>(columns));
    std::size_t segment = 0;
    for (int x = 0; x < columns; ++x) {
        const double centreX = x + 0.5;
        while (segment + 2 < line.size() && line[segment + 1].x() < centreX) {
            ++segment;
        }
        const QPointF a = line[segment];
        const QPointF b = line[segment + 1];
        const double t = std::clamp((centreX - a.x()) / (b.x() - a.x()), 0.0, 1.0);
        tops.push_back(qFloor(a.y() + t * (b.y() - a.y()) - 0.5) + 1);
    }
    return tops;
}

// The colour of top laid over the opaque bottom, where top covers the given
// share of the pixel.
QColor over(QColor top, QColor bottom, double coverage = 1.0)
{
    const double a = top.alphaF() * coverage;
    const auto mix = [a](int t, int b) { return qRound(t * a + b * (1.0 - a)); };
    return {mix(top.red(), bottom.red()), mix(top.green(), bottom.green()), mix(top.blue(), bottom.blue())};
}

} // namespace

SignalPainter::SignalPainter(
    Values values, QColor lineColor, QColor gridColor, QColor fillColor, QColor backgroundColor)
    : values_(values ? std::move(values) : std::make_shared<const std::vector<double>>())
    , lineColor_(lineColor)
    , gridColor_(gridColor)
    , fillColor_(fillColor)
    , backgroundColor_(backgroundColor)
{
}

QPointF SignalPainter::pointAt(std::size_t i, QSizeF size) const
{
    const std::size_t n = values_->size();
    const double step = n > 1 ? size.width() / static_cast<double>(n - 1) : 0.0;
    const double v = std::clamp((*values_)[i], 0.0, 100.0);
    return {static_cast<double>(i) * step, size.height() * (1.0 - v / 100.0)};
}

// Drawn once a second over the whole canvas. Translucent and antialiased
// fills would each blend every pixel again (and the toolkit hands large
// blends to a thread pool, which costs more wake-ups than it saves), and the
// toolkit's fill of a polygon without antialiasing slows down with the
// square of the edges that cross a row, which a signal jumping up and down
// makes many. So the picture is built from opaque colours blended here once:
//   - the area under the line is filled without antialiasing, in pieces of a
//     few segments side by side; its edge along the line lies under the
//     line's opaque middle;
//   - a grid line is 1 px wide and horizontal, so it shades whole rows, each
//     by the share of the row it covers; where a row runs through the area,
//     the area's colour lies over the grid's, as when drawn in that order;
//   - the line is its straight segments, the fast way to stroke them, with a
//     round join laid over each bend.
void SignalPainter::paint(QPainter& canvas, QSizeF size) const
{
    const double h = size.height();
    const std::size_t n = values_->size();
    const int columns = qCeil(size.width());

    std::vector<QPointF> points;
    if (n >= 2) {
        points.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            points.push_back(pointAt(i, size));
        }
    }
    const std::vector<int> tops = areaTops(points, columns);

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    if (!points.empty()) {
        // In pieces of a few segments each, so that few edges cross a row.
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(over(fillColor_, backgroundColor_));
        for (std::size_t first = 0; first + 1 < n; first += segmentsPerPiece) {
            const std::size_t last = std::min(first + segmentsPerPiece, n - 1);
            QPolygonF piece(points.begin() + static_cast<std::ptrdiff_t>(first),
                points.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            piece.append(QPointF(points[last].x(), h));
            piece.append(QPointF(points[first].x(), h));
            canvas.drawPolygon(piece);
        }
    }

    for (const double level : gridLevels) {
        const double top = level * h - 0.5;
        for (int row = qFloor(top); row < top + 1.0; ++row) {
            const double coverage = std::min(row + 1.0, top + 1.0) - std::max(double(row), top);
            if (coverage > 0.0) {
                paintGridRow(canvas, row, coverage, tops, columns);
            }
        }
    }

    if (!points.empty()) {
        canvas.setRenderHint(QPainter::Antialiasing, true);
        QList<QLineF> segments;
        segments.reserve(static_cast<qsizetype>(n) - 1);
        for (std::size_t i = 1; i < n; ++i) {
            segments.append(QLineF(points[i - 1], points[i]));
        }
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(lineColor_, lineWidth, Qt::SolidLine, Qt::FlatCap));
        canvas.drawLines(segments);
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(lineColor_);
        for (std::size_t i = 1; i + 1 < n; ++i) {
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

// One pixel row of a grid line, in runs: above the line the grid over the
// background, below it the area over that.
void SignalPainter::paintGridRow(
    QPainter& canvas, int row, double coverage, const std::vector<int>& areaTops, int columns) const
{
    const QColor grid = over(gridColor_, backgroundColor_, coverage);
    const QColor gridUnderArea = over(fillColor_, grid);
    if (areaTops.empty()) {
        canvas.fillRect(QRect(0, row, columns, 1), grid);
        return;
    }
    int runStart = 0;
    for (int x = 1; x <= columns; ++x) {
        const bool runInArea = row >= areaTops[static_cast<std::size_t>(x - 1)];
        if (x == columns || (row >= areaTops[static_cast<std::size_t>(x)]) != runInArea) {
            canvas.fillRect(QRect(runStart, row, x - runStart, 1), runInArea ? gridUnderArea : grid);
            runStart = x;
        }
    }
}
