// How long the subtraction of a full data file takes, with shifts, the widest filter and dead-time
// correction.

#include <benchmark/benchmark.h>

#include "processing/subtraction/passes.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::processing {
namespace {

void SubtractFileOf400Runs(benchmark::State& state) {
  // One background for all is the most work that a file can hold.
  std::vector runs(records::kMaxRuns,
                   test::Glow(1).Natural().Points([](int point) { return 1000.0 + point; }));
  runs.back().Background().Points([](int) { return 100.0; });
  std::vector<GlowPair> pairs;
  for (int run = 0; run < records::kMaxRuns - 1; ++run) pairs.push_back({run, records::kMaxRuns - 1, 7.5});

  test::TestWorkspace lab;
  lab.parameters.curve_filter = records::CurveFilter::kGaussian5;
  lab.parameters.dead_time_correction = true;
  test::WriteDataFile(lab.pc, "FULL.DAT", runs);
  lab.Open("FULL.DAT");
  for (auto _ : state) {
    if (SubtractAllRuns(lab.data, pairs, lab.parameters).failure) state.SkipWithError("the pass failed");
  }
}
BENCHMARK(SubtractFileOf400Runs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::processing
