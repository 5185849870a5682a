// One poll of each Wi-Fi source on this machine, real time: the kernel's
// nl80211 interface (socket and family lookup made once, before the timed
// polls), the same with the lookup in every poll, and the report program,
// here the end-to-end tests' fake netsh (a shell script that prints a
// fixture), started as a child process and its output parsed.
//
//   wifi_source_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "logic/models/netsh_parser.h"
#include "platform/netsh/windows_wlan_source.h"
#include "platform/nl80211/nl80211_status_source.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "run_benchmarks.h"

#include <benchmark/benchmark.h>

namespace {

void nativePoll(benchmark::State& state)
{
    Nl80211StatusSource source;
    source.status().waitForFinished();
    for (auto _ : state) {
        benchmark::DoNotOptimize(source.status().result());
    }
}

void nativePollWithFamilyLookup(benchmark::State& state)
{
    for (auto _ : state) {
        Nl80211StatusSource source;
        benchmark::DoNotOptimize(source.status().result());
    }
}

void reportProgramPoll(benchmark::State& state)
{
    WindowsWlanSource source;
    for (auto _ : state) {
        QFuture<QString> report = source.interfaces();
        while (!report.isFinished()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        benchmark::DoNotOptimize(parseNetshInterfaces(report.result()));
    }
}

// The reference for the report-program poll: the same program started with
// a bare QProcess and its output read, nothing else.
void bareProcessPoll(benchmark::State& state)
{
    for (auto _ : state) {
        QProcess process;
        process.start(QStringLiteral("netsh"), {"wlan", "show", "interfaces"});
        while (process.state() != QProcess::NotRunning || process.bytesAvailable() > 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            benchmark::DoNotOptimize(process.readAllStandardOutput());
        }
    }
}

} // namespace

BENCHMARK(nativePoll)->UseRealTime();
BENCHMARK(nativePollWithFamilyLookup)->UseRealTime();
BENCHMARK(reportProgramPoll)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bareProcessPoll)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir work;
    qputenv("PATH", QByteArray(KORVANE_FAKE_NETSH_DIR ":") + qgetenv("PATH"));
    qputenv("KORVANE_SOURCE_DIR", KORVANE_SOURCE_DIR);
    qputenv("KORVANE_FAKE_NETSH_STATE", work.filePath(QStringLiteral("calls")).toUtf8());
    return runBenchmarks(argc, argv);
}
