// What the operator waits for after "All channels": a saturating exponential through the 99 runs of a file,
// 100 times. A multiple-aliquot curve takes at most 99 runs of a set, so how the time grows with the runs of
// a file shows in the single-aliquot analysis, which solves each disk of ten runs on its own.
#include <benchmark/benchmark.h>

#include <cmath>

#include "analysis/growth/solving/solve_range.h"
#include "processing/aliquots/computation_channels.h"
#include "run_counts.h"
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
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(SolveRange(context, kAll));

  const Average average = AverageSolutionsBetween(context.solutions, kAll);
  state.counters["solved"] = average.count;
  state.counters["ED"] = average.ed;
}
BENCHMARK(AllChannelsOf99Runs)->Unit(benchmark::kMillisecond);

/// Each disk has a natural shine and four regenerated ones, each followed by the shine of a test dose, at the
/// starter lab's beta rate of 0.1 Gy/s; the natural dose is 20 Gy.
void AllDisks(benchmark::State& state) {
  constexpr int kRunsPerDisk = 10;
  const auto count = static_cast<int>(state.range(0));
  test::TestWorkspace lab;
  lab.mode.aliquots = files::AliquotMode::kSingleRegenerative;
  lab.parameters.sar_luminescence_window = {0, 0.2};
  lab.parameters.sar_background_window = {0.2, 2.2};
  const auto shine = [](int disk, double dose) {
    const double scatter = 1 + 0.02 * std::sin(disk * 7 + dose);
    const double net = 1e4 * (1 - std::exp(-dose / 200)) * scatter;
    return test::Shine(disk, {0, 2, 2, 0}).Channels({net + 10, 10, 100, 100});
  };
  std::vector<test::CurveRun> runs;
  std::vector<int> disks;
  for (int disk = 1; disk <= count / kRunsPerDisk; ++disk) {
    disks.push_back(disk);
    for (const double dose : {0, 10, 20, 40, 80}) {
      runs.push_back(dose == 0 ? shine(disk, 20).Natural() : shine(disk, dose).Natural().Beta(10 * dose));
      runs.push_back(shine(disk, 10).Beta(100));
    }
  }
  test::WriteDataFile(lab.pc, "DATA\\A.DAT", runs);
  lab.Open("DATA\\A.DAT");
  if (Failed(lab.data.RebuildAliquotTable())) return state.SkipWithError("no aliquot table");
  const processing::DataBuffer buffer(processing::GrowthGrid::Disks(disks));

  processing::ComputeState compute;
  processing::SetComputationChannels(lab.data, lab.parameters, compute.channels);
  AnalysisContext context(lab.workspace, buffer, compute);
  context.choice.function = fitting::FunctionType::kSaturatingExp;
  const IndexRange all = context.WholeGrid();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(SolveRange(context, all));

  const Average average = AverageSolutionsBetween(context.solutions, all);
  state.counters["solved"] = average.count;
  state.counters["ED"] = average.ed;
  state.SetComplexityN(count);
}
BENCHMARK(AllDisks)->Apply(test::FiftyToFourHundredRuns)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ostrabel::analysis
