// How long a data file takes to open: the scan, the run table, and the lengths and peaks of its curves. A
// full file has 400 runs; the smaller ones show how the time grows with the runs.

#include <benchmark/benchmark.h>

#include "files/data/data_file_set.h"
#include "run_counts.h"
#include "support/data_files.h"

namespace ostrabel::files {
namespace {

void OpenFile(benchmark::State& state) {
  const auto counts = [](int point) { return 1000.0 + point; };
  test::TestPc pc;
  test::WriteDataFile(
      pc, "FULL.DAT",
      std::vector(state.range(0),
                  test::Glow(1).Natural().Beta(125).Bleached(30, true).Points(counts).Subtracted({-1, 0, 0},
                                                                                                 counts)));
  DataFileSet set(pc.machine().files());
  for ([[maybe_unused]] auto iteration : state) {
    if (set.OpenForAnalysis("FULL.DAT", {})) state.SkipWithError("the file did not open");
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(OpenFile)->Apply(test::FiftyToFourHundredRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::files
