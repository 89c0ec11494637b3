// What the operator waits for after "All channels": a saturating exponential through 99 runs, 100 times.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analysis/growth/solving/solve_range.h"
#include "support/data_files.h"
#include "support/test_workspace.h"

namespace ostrabel::analysis {
namespace {

void AllChannelsOf99Runs(benchmark::State& state) {
  constexpr int kRuns = 99;
  test::TestWorkspace lab;
  std::vector<test::CurveRun> runs;
  for (int run = 0; run < kRuns; ++run) {
    const double dose = 10 * (run % 11);
    runs.push_back(
        test::Shine(run, {0, 0, 99, 0}).Natural().Beta(10 * dose).Subtracted({1}, [=](int channel) {
          const double scatter = 1 + 0.02 * std::sin(run * 7 + channel * run);
          return 1e5 / channel * (1 - std::exp(-(dose + 20) / 80)) * scatter;
        }));
  }
  test::WriteDataFile(lab.pc, "DATA\\A.DAT", runs);
  lab.Open("DATA\\A.DAT");
  processing::DataBuffer buffer(processing::GrowthGrid::Channels());
  for (int run = 0; run < kRuns; ++run) buffer.Store(run, runs[run].subtracted, records::kLastPoint);

  const processing::ComputeState compute;
  AnalysisContext context(lab.workspace, buffer, compute);
  context.choice.function = fitting::FunctionType::kSaturatingExp;
  constexpr IndexRange kAll{0, processing::kGrowthIndexCount - 1};
  for (auto _ : state) benchmark::DoNotOptimize(SolveRange(context, kAll));

  const Average average = AverageSolutionsBetween(context.solutions, kAll);
  state.counters["solved"] = average.count;
  state.counters["ED"] = average.ed;
}
BENCHMARK(AllChannelsOf99Runs)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::analysis
