#include "ui/home_view/signal_painter.h"

#include <QImage>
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

// x * a / 255 in whole numbers, rounded as the toolkit's blends round it.
int byteMul(int x, int a)
{
    const int t = x * a;
    return (t + (t >> 8) + 0x80) >> 8;
}

// The colour of top laid over the opaque bottom, in the toolkit's own
// arithmetic for a translucent colour, so that the pixels come out as when it
// blends them itself.
QColor over(QColor top, QColor bottom)
{
    const QRgb premultiplied = qPremultiply(top.rgba());
    const int alpha = qAlpha(premultiplied);
    const auto mix = [alpha](int t, int b) { return t + byteMul(b, 255 - alpha); };
    return {mix(qRed(premultiplied), bottom.red()), mix(qGreen(premultiplied), bottom.green()),
        mix(qBlue(premultiplied), bottom.blue())};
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

std::vector<QPointF> SignalPainter::corners(QSizeF size) const
{
    const std::size_t n = values_->size();
    std::vector<QPointF> corners;
    if (n < 2) {
        return corners;
    }
    corners.push_back(pointAt(0, size));
    QPointF current = pointAt(1, size);
    for (std::size_t i = 2; i < n; ++i) {
        const QPointF next = pointAt(i, size);
        if (bendsAt(corners.back(), current, next)) {
            corners.push_back(current);
        }
        current = next;
    }
    corners.push_back(current);
    return corners;
}

std::optional<QRectF> SignalPainter::changedSince(const SignalPainter& previous, QSizeF size) const
{
    if (values_->size() < 2 || previous.values_->size() < 2 || lineColor_ != previous.lineColor_
        || gridColor_ != previous.gridColor_ || fillColor_ != previous.fillColor_
        || backgroundColor_ != previous.backgroundColor_) {
        return std::nullopt;
    }
    if (corners(size) == previous.corners(size)) {
        return QRectF();
    }
    double top = size.height();
    double bottom = 0.0;
    for (const SignalPainter* painter : {this, &previous}) {
        for (std::size_t i = 0; i < painter->values_->size(); ++i) {
            const double y = painter->pointAt(i, size).y();
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The dot with its ring and their smoothed edge reach furthest.
    constexpr double reach = dotRadius + 3.0;
    return QRectF(-reach, top - reach, size.width() + 2 * reach, bottom - top + 2 * reach);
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
//   - a grid line shades a row or two, which are cleared and drawn again in
//     the plain way, the area's translucent colour over the line;
//   - the line is its straight runs, each one segment, the fast way to
//     stroke them, with a round join laid over each bend.
void SignalPainter::paint(QPainter& canvas, QSizeF size) const
{
    const double h = size.height();
    const std::vector<QPointF> points = corners(size);
    const std::size_t n = points.size();

    std::vector<QPolygonF> area;
    if (n >= 2) {
        // In pieces of a few segments each, so that few edges cross a row.
        for (std::size_t first = 0; first + 1 < n; first += segmentsPerPiece) {
            const std::size_t last = std::min(first + segmentsPerPiece, n - 1);
            QPolygonF& piece = area.emplace_back(points.begin() + static_cast<std::ptrdiff_t>(first),
                points.begin() + static_cast<std::ptrdiff_t>(last) + 1);
            piece.append(QPointF(points[last].x(), h));
            piece.append(QPointF(points[first].x(), h));
        }
    }

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(over(fillColor_, backgroundColor_));
    for (const QPolygonF& piece : area) {
        canvas.drawPolygon(piece);
    }

    for (const double level : gridLevels) {
        paintGridLine(canvas, QRectF(0, level * h - 0.5, size.width(), 1.0), area);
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
            canvas.drawEllipse(points[i], lineWidth / 2, lineWidth / 2);
        }

        const QPointF last = points.back();
        canvas.drawEllipse(last, dotRadius, dotRadius);
        canvas.setBrush(Qt::NoBrush);
        canvas.setPen(QPen(Qt::white, 2.0));
        canvas.drawEllipse(last, dotRadius, dotRadius);
    }
    canvas.restore();
}

// A grid line as it looks under the translucent area: the pixels it shades
// are cleared to the background, the line drawn over them, and the area laid
// over that in its own translucent colour.
void SignalPainter::paintGridLine(QPainter& canvas, QRectF line, const std::vector<QPolygonF>& area) const
{
    // A row more on either side: a scaled canvas rounds the line's edges to
    // device pixels its own way.
    const QRect shaded = line.adjusted(0, -1, 0, 1).toAlignedRect();
    canvas.save();
    canvas.setClipRect(shaded);
    // Beyond the clip, so that it clears every device pixel the clip lets
    // through, however the two are rounded.
    canvas.fillRect(shaded.adjusted(0, -1, 0, 1), backgroundColor_);
    strokeGridLine(canvas, line, shaded);
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(fillColor_);
    for (const QPolygonF& piece : area) {
        canvas.drawPolygon(piece);
    }
    canvas.restore();
}

// The line's antialiased stroke over the background. Stroked pixel by pixel,
// the full width costs more than all the rest of the graph; but every column
// between its two ends comes out alike. So, where the canvas is drawn pixel
// for pixel, a short stroke at the same height is drawn on the side and its
// ends and middle are copied across.
void SignalPainter::strokeGridLine(QPainter& canvas, QRectF line, QRect shaded) const
{
    const QPen pen(gridColor_, line.height(), Qt::SolidLine, Qt::FlatCap);
    const double y = line.center().y();
    const QTransform toDevice = canvas.deviceTransform();
    const bool pixelForPixel = toDevice.type() <= QTransform::TxTranslate
        && toDevice.dx() == qRound(toDevice.dx()) && toDevice.dy() == qRound(toDevice.dy())
        && line.left() == 0 && line.width() == qRound(line.width());
    const int columns = qRound(line.width());
    constexpr int sampleColumns = 8;
    if (!pixelForPixel || columns < sampleColumns) {
        canvas.setRenderHint(QPainter::Antialiasing, true);
        canvas.setPen(pen);
        canvas.drawLine(QPointF(line.left(), y), QPointF(line.right(), y));
        return;
    }
    QImage sample(sampleColumns, shaded.height(), QImage::Format_ARGB32_Premultiplied);
    sample.fill(backgroundColor_);
    {
        QPainter side(&sample);
        side.setRenderHint(QPainter::Antialiasing, true);
        side.setPen(pen);
        const double sampleY = y - shaded.top();
        side.drawLine(QPointF(0, sampleY), QPointF(sampleColumns, sampleY));
    }
    for (int row = 0; row < sample.height(); ++row) {
        const int canvasRow = shaded.top() + row;
        canvas.fillRect(QRect(0, canvasRow, 1, 1), sample.pixelColor(0, row));
        canvas.fillRect(QRect(1, canvasRow, columns - 2, 1), sample.pixelColor(sampleColumns / 2, row));
        canvas.fillRect(QRect(columns - 1, canvasRow, 1, 1), sample.pixelColor(sampleColumns - 1, row));
    }
}
