// The window's own work for one poll, the reading itself aside: a new
// connected status published, the panel's texts and the graph updated, laid
// out and painted, as on every second the program runs. The status comes
// from a source that hands it over at once, as the kernel's nl80211 reply
// does in about a microsecond, so this is close to all a native poll costs.
// CPU time is the process's, the toolkit's threads included.
//
//   home_update_benchmark --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
//
// Paints through whichever platform plugin is in force: offscreen by
// default, or an X server's (xvfb-run with QT_QPA_PLATFORM=xcb) to count the
// transfer of each frame to the screen too.

#include "../tests/core/app/shell/quorvel_test_scope.h"

#include "app/app_providers/app_providers.h"
#include "app/bootstrap/memory_settings_service.h"
#include "app/bootstrap/quorvel_provider_scope.h"
#include "app/quorvel_app/quorvel_app.h"
#include "di/korvane_providers.h"
#include "logic/models/korvane_controller.h"
#include "logic/models/wifi_status_source.h"
#include "ui/home_view/korvane_home.h"

#include <QApplication>
#include <QFuture>

#include "run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Stands in for a Wi-Fi source: connected to one access point, the signal
// moving by the same steps as the end-to-end tests' fake report program.
class BenchmarkStatusSource final : public WifiStatusSource {
public:
    QFuture<WifiStatus> status() override
    {
        constexpr std::array<qint64, 8> levels{35, 60, 45, 70, 50, 65, 40, 55};
        WifiStatus status;
        status.connected = true;
        status.ssid = QStringLiteral("HomeNet 5G");
        status.bssid = QStringLiteral("9c:53:22:aa:bb:cc");
        status.signal = levels[calls_++ % levels.size()];
        status.rxMbps = 866.7;
        status.txMbps = 702.0;
        return QtFuture::makeReadyFuture(status);
    }

    QString name() const override { return QStringLiteral("nl80211"); }

private:
    std::size_t calls_ = 0;
};

// Runs the event loop a few passes over: the reading's own events, then the
// layout and the paint they post.
void settle()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
    }
}

void updateTheWindow(benchmark::State& state)
{
    std::vector<Override> overrides;
    overrides.push_back(appSpecProvider.overrideWithValue(quorvelTestSpec()));
    overrides.push_back(settingsServiceProvider.overrideWithValue(std::shared_ptr<SettingsService>(
        std::make_shared<MemorySettingsService>(QStringLiteral("benchmark")))));
    overrides.push_back(wifiStatusSourceProvider.overrideWithValue(
        std::shared_ptr<WifiStatusSource>(std::make_shared<BenchmarkStatusSource>())));
    // A second passes with every poll, so the graph keeps its two minutes of
    // samples however fast the polls come.
    auto nowMs = std::make_shared<qint64>(0);
    overrides.push_back(korvaneProvider.overrideWith(
        [nowMs](Ref&) { return std::make_unique<KorvaneController>([nowMs] { return *nowMs += 1000; }); }));
    QuorvelProviderScope root(std::move(overrides), [](ProviderContainer& container) {
        return std::make_unique<QuorvelApp>(
            container, [](ProviderContainer& inner) { return std::make_unique<KorvaneHome>(inner); });
    });
    root.resize(1100, 760);
    root.show();
    settle();
    // The benchmark's polls only: the monitor's own timer would add more.
    auto& monitor = root.container().controller(korvaneProvider);
    monitor.stop();
    // Two minutes of samples, so the graph is drawn as full as it gets.
    for (int i = 0; i < 121; ++i) {
        monitor.poll();
        settle();
    }
    for (auto _ : state) {
        QFuture<void> done = monitor.poll();
        while (!done.isFinished()) {
            QCoreApplication::processEvents();
        }
        settle();
    }
}
BENCHMARK(updateTheWindow)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QUORVEL_LOCALE", "en");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}
