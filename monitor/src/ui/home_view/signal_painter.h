#pragma once

#include <QColor>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

// Draws the signal graph: three grid lines, the filled line through the
// values and a dot on the newest one. Knows nothing of samples or time; the
// values are percentages, oldest first, spaced evenly across the width.
//
// It draws on a canvas already filled with the opaque background colour and
// blends its translucent colours over that colour itself: opaque fills are
// the cheapest a canvas repainted every second can have.
class SignalPainter {
public:
    using Values = std::shared_ptr<const std::vector<double>>;

    SignalPainter(
        Values values, QColor lineColor, QColor gridColor, QColor fillColor, QColor backgroundColor);

    void paint(QPainter& canvas, QSizeF size) const;

    // Where value i lies on a canvas of the given size; values beyond 0..100
    // lie on the nearer edge.
    QPointF pointAt(std::size_t i, QSizeF size) const;

    // A new list object means new data; the colours alone never force a
    // repaint.
    bool shouldRepaint(const SignalPainter& previous) const { return values_ != previous.values_; }

    // Where only the line moved since previous, the part of a canvas of the
    // given size where the pictures may differ: the rows the old and new
    // line pass through, reaching past the canvas's edges as far as the line
    // and its dot do. Above both lies the bare grid and below both the filled
    // area, the same in each. An empty rectangle where the line runs as it
    // ran, and nothing when the whole picture may differ.
    std::optional<QRectF> changedSince(const SignalPainter& previous, QSizeF size) const;

    const Values& values() const { return values_; }
    QColor lineColor() const { return lineColor_; }
    QColor gridColor() const { return gridColor_; }
    QColor fillColor() const { return fillColor_; }
    QColor backgroundColor() const { return backgroundColor_; }

private:
    // The line's ends and the points where it bends: a run of values that
    // goes straight on is one stroke, drawn alike whatever the number of
    // values along it.
    std::vector<QPointF> corners(QSizeF size) const;
    void paintGridLine(QPainter& canvas, QRectF line, const std::vector<QPolygonF>& area) const;
    void strokeGridLine(QPainter& canvas, QRectF line, QRect shaded) const;

    Values values_;
    QColor lineColor_;
    QColor gridColor_;
    QColor fillColor_;
    QColor backgroundColor_;
};
