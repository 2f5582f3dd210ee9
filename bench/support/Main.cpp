// The benchmarks' main. Started as `benchmarks --child=NAME ...` it plays one child role instead (the
// game alone in a process of its own, for the figures a parent benchmark reads from outside).
#include <benchmark/benchmark.h>

#include "support/Processes.h"

int main(int argc, char** argv) {
    if (const int code = benchsupport::RunAsChild(argc, argv); code >= 0) return code;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
