// Time of one graph repaint: the canvas filled with the card's colour and the
// painter drawing two minutes of samples (121 values) on it, on an image the
// size of the graph canvas in the default window. CPU time is the process's,
// so that work the toolkit hands to its thread pool counts too.
//
//   signal_painter_benchmark --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "ui/home_view/signal_painter.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// The canvas of the 1100 x 760 window, and what its widget paints on.
constexpr int canvasWidth = 695;
constexpr int canvasHeight = 560;

// A signal that drifts and wavers, as it does while someone walks about.
SignalPainter::Values driftingSignal()
{
    auto values = std::make_shared<std::vector<double>>();
    for (int i = 0; i <= 120; ++i) {
        values->push_back(std::round(60 + 25 * std::sin(i / 7.0) + 10 * std::sin(i / 2.3)));
    }
    return values;
}

// The end-to-end tests' fake report program's signal, jumping by 15 to 35
// points every second: many segments cross each row, the hardest case.
SignalPainter::Values jumpingSignal()
{
    constexpr double levels[] = {35, 60, 45, 70, 50, 65, 40, 55};
    auto values = std::make_shared<std::vector<double>>();
    for (int i = 0; i <= 120; ++i) {
        values->push_back(levels[i % 8]);
    }
    return values;
}

void paintTwoMinutes(benchmark::State& state, SignalPainter::Values (*signal)())
{
    const SignalPainter painter(signal(), QColor(0x3d, 0x5b, 0xa9), QColor(0xc4, 0xc6, 0xd0),
        QColor(61, 91, 169, 38), QColor(0xf3, 0xf3, 0xfa));
    QImage canvas(canvasWidth, canvasHeight, QImage::Format_ARGB32_Premultiplied);
    const QSizeF size(canvasWidth, canvasHeight);
    for (auto _ : state) {
        QPainter target(&canvas);
        target.fillRect(canvas.rect(), painter.backgroundColor());
        painter.paint(target, size);
        target.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
}
BENCHMARK_CAPTURE(paintTwoMinutes, drifting, driftingSignal)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(paintTwoMinutes, jumping, jumpingSignal)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace

BENCHMARK_MAIN();
