// Time per report of parseNetshInterfaces over each report fixture and as a
// mean over all of them (the figure benchmarks/parser_vs_node.sh sets beside
// the same patterns run by node), and over the worst inputs of the largest
// size the monitor accepts from the report program (1 MiB), which must not
// stall the UI thread.
//
//   parser_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "logic/models/netsh_parser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr qsizetype largestReportBytes = 1024 * 1024;

void parseReport(benchmark::State& state, const QString& report)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseNetshInterfaces(report));
    }
    state.SetBytesProcessed(state.iterations() * report.toUtf8().size());
}

// One iteration parses every report once; "per_report" is the mean time of
// one parse, in seconds.
void parseEachReport(benchmark::State& state, const std::vector<QString>& reports)
{
    for (auto _ : state) {
        for (const QString& report : reports) {
            benchmark::DoNotOptimize(parseNetshInterfaces(report));
        }
    }
    state.counters["per_report"] = benchmark::Counter(static_cast<double>(reports.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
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

// The text repeated to the largest report size, counted in UTF-8 bytes as the
// report program writes them.
QString filledToLargestReport(const QString& unit)
{
    const QString repeated = unit.repeated(largestReportBytes / unit.toUtf8().size());
    return repeated + unit.left(largestReportBytes - repeated.toUtf8().size());
}

} // namespace

int main(int argc, char** argv)
{
    const QDir fixtures(QStringLiteral(KORVANE_NETSH_FIXTURES));
    const QStringList names = fixtures.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    std::vector<QString> reports;
    for (const QString& name : names) {
        reports.push_back(readFixture(fixtures.filePath(name)));
        benchmark::RegisterBenchmark(("parse/" + name).toStdString().c_str(), parseReport, reports.back());
    }
    benchmark::RegisterBenchmark("parse/mean over all fixtures", parseEachReport, reports);

    const QString twoInterfaces = readFixture(fixtures.filePath(QStringLiteral("en_two_interfaces.txt")));
    const struct {
        const char* name;
        QString report;
    } largest[] = {
        {"reports", filledToLargestReport(twoInterfaces)},
        {"random bytes", randomBytesDecoded(largestReportBytes)},
        {"LF", filledToLargestReport(QStringLiteral("\n"))},
        {"CR", filledToLargestReport(QStringLiteral("\r"))},
        {"CR LF", filledToLargestReport(QStringLiteral("\r\n"))},
        {"LF CR", filledToLargestReport(QStringLiteral("\n\r"))},
        {"one long line", filledToLargestReport(QStringLiteral("x"))},
        {"colons", filledToLargestReport(QStringLiteral(":"))},
        {"percent signs", filledToLargestReport(QStringLiteral("%"))},
        {"spaces before percent signs", filledToLargestReport(QStringLiteral("      \u00A0%"))},
        {"digits", QStringLiteral("Mbps: ") + filledToLargestReport(QStringLiteral("9")).chopped(6)},
        {"rate words", filledToLargestReport(QStringLiteral("mbit"))},
        {"rate word beginnings before a colon",
            filledToLargestReport(QStringLiteral("mbi")).chopped(1) + u':'},
        {"capital S", filledToLargestReport(QStringLiteral("S"))},
        {"rate words and colons", filledToLargestReport(QStringLiteral("Мбит:"))},
        {"rate lines", filledToLargestReport(QStringLiteral("Rate (Mbps) : 866.7\n"))},
        {"SSID lines", filledToLargestReport(QStringLiteral("SSID : x\n"))},
        {"BSSID lines", filledToLargestReport(QStringLiteral("BSSID : x\n"))},
    };
    for (const auto& input : largest) {
        benchmark::RegisterBenchmark(
            (std::string("parse 1 MiB/") + input.name).c_str(), parseReport, input.report)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
