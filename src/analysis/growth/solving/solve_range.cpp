/*
 * Solves over a range of indexes and then over the regions of interest, filling the context's
 * solution table. Old results are cleared first, each step is stored and reported as it comes, and
 * a failed read ends the run.
 */
#include "analysis/growth/solving/solve_range.h"

#include <fmt/core.h>

#include <algorithm>

#include "analysis/growth/solving/growth_step.h"

namespace ostrabel::analysis {

IndexRange RegionBounds(const AnalysisContext& context, const records::Roi& region) {
  const int unit = context.osl() ? 1 : records::kPointSpacing;
  return {unit * region.lower, unit * region.upper};
}

IndexRange ShownRegionBounds(const AnalysisContext& context, const records::Roi& region) {
  return RegionBounds(context, {region.lower, context.osl() ? region.upper : region.upper - 1});
}

RangeOutcome SolveRange(AnalysisContext& context, IndexRange range, const RangeProgress& progress) {
  SolutionTable& table = context.solutions;
  context.computed = range;
  // Cleared ahead of the solving, so that a run cut short leaves empty entries and not stale ones.
  // Entries outside the range stay.
  for (int index = range.low; index <= range.high; ++index) table.by_index[index] = {};
  std::ranges::fill(table.by_region, Solution{});
  table.integrated = {};

  RangeOutcome outcome;
  const auto store = [&](const GrowthStep& step, Solution& entry, std::string_view place) {
    entry = step.solution;
    outcome.any_clean |= entry.clean();
    outcome.read_status = step.read_status;
    if (progress) progress(place, entry);
  };

  for (int index = range.low; index <= range.high && !Failed(outcome.read_status); ++index) {
    store(SolveStep(context, index), table.by_index[index], fmt::format("{:3}", context.ValueOf(index)));
  }
  // Here an index stands for a disk, while regions are spans of temperatures or channels.
  if (context.mode.single_aliquot()) return outcome;

  const processing::GrowthGrid& grid = context.grid();
  for (int number = 0; number < records::kRoiCount; ++number) {
    const records::Roi& region = context.regions()[number];
    const auto [low, high] = RegionBounds(context, region);
    // An unused region, or one that misses the grid, keeps its cleared solution.
    if (!region.in_use() || !grid.Overlaps(low, high)) continue;
    store(SolveStep(context, grid.GetIndexOfValue(low), grid.GetIndexOfValue(high)), table.by_region[number],
          fmt::format("{:3}-{:3}", low, high));
  }
  return outcome;
}

}  // namespace ostrabel::analysis
