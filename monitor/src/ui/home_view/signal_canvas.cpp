/*
 * Keeps the latest painter and turns each new one into the smallest repaint it needs. setPainter
 * compares the new painter with the old and schedules the area that differs; paintEvent later
 * draws the stored painter inside the margin.
 */
#include "ui/home_view/signal_canvas.h"

#include <QPainter>

SignalCanvas::SignalCanvas(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SignalCanvas::setPainter(SignalPainter painter)
{
    if (painter_ && !painter.shouldRepaint(*painter_)) {
        painter_ = std::move(painter);
        return;
    }
    const QRect graph = graphRect();
    std::optional<QRectF> changed;
    if (painter_) {
        changed = painter.changedSince(*painter_, QSizeF(graph.size()));
    }
    painter_ = std::move(painter);
    if (changed && changed->isEmpty()) {
        return;
    }
    // Painting its whole rectangle itself, the canvas spares the card and
    // the window under it a repaint every second.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The changed area can reach past the margin: a left edge at -8 in the graph is -2 in the
    // widget and is cut to 0.
    update(changed ? changed->translated(graph.topLeft()).toAlignedRect().intersected(rect()) : rect());
}

QRect SignalCanvas::graphRect() const
{
    return rect().adjusted(overflow, overflow, -overflow, -overflow);
}

void SignalCanvas::paintEvent(QPaintEvent*)
{
    // Nothing is filled here without a painter, so the canvas may count as opaque only once
    // setPainter has stored one.
    if (!painter_) {
        return;
    }
    const QRect graph = graphRect();
    QPainter canvas(this);
    canvas.fillRect(rect(), painter_->backgroundColor());
    canvas.translate(graph.topLeft());
    painter_->paint(canvas, QSizeF(graph.size()));
}
