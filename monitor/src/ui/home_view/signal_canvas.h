#pragma once

#include "ui/home_view/signal_painter.h"

#include <QWidget>

#include <optional>

// The canvas the graph is drawn on: paints with the painter it was given
// last, and repaints only when the new painter says so.
class SignalCanvas : public QWidget {
    Q_OBJECT
public:
    explicit SignalCanvas(QWidget* parent = nullptr);

    void setPainter(SignalPainter painter);
    const std::optional<SignalPainter>& painter() const { return painter_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SignalPainter> painter_;
};
