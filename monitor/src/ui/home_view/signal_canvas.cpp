#include "ui/home_view/signal_canvas.h"

#include <QPainter>

SignalCanvas::SignalCanvas(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SignalCanvas::setPainter(SignalPainter painter)
{
    const bool repaint = !painter_ || painter.shouldRepaint(*painter_);
    painter_ = std::move(painter);
    if (repaint) {
        update();
    }
}

void SignalCanvas::paintEvent(QPaintEvent*)
{
    if (!painter_) {
        return;
    }
    QPainter canvas(this);
    painter_->paint(canvas, QSizeF(size()));
}
