// How long the subtraction of a data file takes, with shifts, the widest filter and dead-time correction. A
// full file has 400 runs; the smaller ones show how the time grows with the runs.

#include <benchmark/benchmark.h>

#include <numeric>

#include "processing/subtraction/passes.h"
#include "run_counts.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

void SubtractFile(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  // One background for all is the most work that a file can hold.
  std::vector runs(count, test::Glow(1).Natural().Points([](int point) { return 1000.0 + point; }));
  runs.back().Background().Points([](int) { return 100.0; });
  std::vector<int> glows(count - 1);
  std::iota(glows.begin(), glows.end(), 0);
  const auto pair_of = [background = count - 1](int glow) { return GlowPair{glow, background, 7.5}; };

  test::TestWorkspace lab;
  lab.parameters.curve_filter = records::CurveFilter::kGaussian5;
  lab.parameters.dead_time_correction = true;
  test::WriteDataFile(lab.pc, "FULL.DAT", runs);
  lab.Open("FULL.DAT");
  for ([[maybe_unused]] auto iteration : state) {
    if (SubtractAllRuns(lab.data, glows, pair_of, lab.parameters).failure)
      state.SkipWithError("the pass failed");
  }
  state.SetComplexityN(count);
}
BENCHMARK(SubtractFile)->Apply(test::FiftyToFourHundredRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::processing
