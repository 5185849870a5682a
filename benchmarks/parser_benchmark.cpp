// Time per report of parseNetshInterfaces over each report fixture, and over
// inputs far larger or stranger than netsh prints, which must not stall the
// UI thread.
//
//   parser_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "logic/models/netsh_parser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

void parseReport(benchmark::State& state, const QString& report)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseNetshInterfaces(report));
    }
    state.SetBytesProcessed(state.iterations() * report.toUtf8().size());
}

QString readFixture(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString randomBytesDecoded(qsizetype size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return QString::fromUtf8(bytes);
}

} // namespace

int main(int argc, char** argv)
{
    const QDir fixtures(QStringLiteral(KORVANE_NETSH_FIXTURES));
    const QStringList names = fixtures.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        benchmark::RegisterBenchmark(
            ("parse/" + name).toStdString().c_str(), parseReport, readFixture(fixtures.filePath(name)));
    }
    const QString twoInterfaces = readFixture(fixtures.filePath(QStringLiteral("en_two_interfaces.txt")));
    benchmark::RegisterBenchmark("parse/5 MB of reports", parseReport,
        twoInterfaces.repeated(5 * 1024 * 1024 / twoInterfaces.toUtf8().size() + 1))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "parse/4 MB of random bytes", parseReport, randomBytesDecoded(4 * 1024 * 1024))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("parse/4 MB line of rate words", parseReport,
        QStringLiteral("mbit").repeated(1 << 20) + QStringLiteral(": none Mbps: 5"))
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
