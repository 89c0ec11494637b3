// Runs the benchmarks that the arguments select, then sets each result beside its figure. The exit code is 1
// when a figure that was run is missed.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "figures.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
  ostrabel::test::FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::fflush(stdout);
  return reporter.Report(stdout) ? EXIT_SUCCESS : EXIT_FAILURE;
}
