#pragma once

#include "ui/home_view/signal_painter.h"

#include <QWidget>

#include <optional>

// The canvas the graph is drawn on: paints with the painter it was given
// last, and repaints only when the new painter says so. It fills itself with
// the painter's background, which must be the colour of what lies under it.
//
// The newest point lies on the graph's right edge and 0 % and 100 % on its
// bottom and top edges, where the dot and the line would be cut in half: the
// widget reaches `overflow` pixels past each edge of the graph, and the graph
// is drawn inside that margin.
class SignalCanvas : public QWidget {
    Q_OBJECT
public:
    // The dot's radius and the half of its white ring outside it.
    static constexpr int overflow = 6;

    explicit SignalCanvas(QWidget* parent = nullptr);

    void setPainter(SignalPainter painter);
    const std::optional<SignalPainter>& painter() const { return painter_; }

    // Where the graph itself lies, in the widget's coordinates.
    QRect graphRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SignalPainter> painter_;
};
