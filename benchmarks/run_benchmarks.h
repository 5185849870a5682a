#pragma once

#include <benchmark/benchmark.h>

// The body of a benchmark program's own main, for those that set up a
// toolkit application and its environment first.
inline int runBenchmarks(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
