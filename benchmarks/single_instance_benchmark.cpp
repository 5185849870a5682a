// What the one-program rule costs a start on Linux, before the toolkit is up:
// the settings folder's key, and a first start's check (the lock taken, no
// program to hand over to), beside the cost of opening and closing one file,
// as the reference; and a later start's whole hand-over to a running
// program's listener (on a thread of its own), request and answer.
//
//   single_instance_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "activation_listener.h"
#include "settings_folder_key.h"
#include "single_instance.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include "run_benchmarks.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// How long a start waits for the running program's answer, as a start does
// before it shows that it waits.
constexpr int patienceMs = 3000;

void settingsFolderKeyOfTheEnvironment(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(settingsFolderKey());
    }
}

void firstStartCheck(benchmark::State& state)
{
    for (auto _ : state) {
        SingleInstance instance(settingsFolderKey());
        benchmark::DoNotOptimize(instance.handOver(ActivationRequest::fromEnvironment(), patienceMs));
    }
}

// The reference: one file in the runtime folder opened and closed.
void openAndCloseAFile(benchmark::State& state)
{
    const QByteArray path = qgetenv("XDG_RUNTIME_DIR") + "/reference";
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ::close(fd);
    }
}

void laterStartHandOver(benchmark::State& state)
{
    SingleInstance running(settingsFolderKey());
    running.handOver({}, patienceMs);
    QThread listening;
    QObject onListeningThread;
    onListeningThread.moveToThread(&listening);
    listening.start();
    std::unique_ptr<ActivationListener> listener;
    QMetaObject::invokeMethod(
        &onListeningThread,
        [&] {
            listener = std::make_unique<ActivationListener>(
                running.listeningPath(), [](const ActivationRequest&) {});
        },
        Qt::BlockingQueuedConnection);
    for (auto _ : state) {
        SingleInstance later(settingsFolderKey());
        if (later.handOver({}, patienceMs) != SingleInstance::Outcome::handedOver) {
            state.SkipWithError("the running program did not take the request");
            break;
        }
    }
    QMetaObject::invokeMethod(
        &onListeningThread, [&] { listener.reset(); }, Qt::BlockingQueuedConnection);
    listening.quit();
    listening.wait();
}

} // namespace

BENCHMARK(settingsFolderKeyOfTheEnvironment);
BENCHMARK(firstStartCheck);
BENCHMARK(openAndCloseAFile);
BENCHMARK(laterStartHandOver)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir runtime;
    // Made private to the user, as a runtime folder must be.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QTemporaryDir settings;
    qputenv("QUORVEL_DATA_DIR", QFile::encodeName(settings.path()));
    return runBenchmarks(argc, argv);
}
