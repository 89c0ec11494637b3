// The solutions of the two methods that measure a whole growth curve on one disk.
#pragma once

#include <vector>

#include "analysis/growth/solving/growth_step.h"

namespace ostrabel::analysis {

/// Regenerative: set 1 is the natural signal, set 2 the origin and the regenerated signals.
[[nodiscard]] GrowthStep ComputeRegenerationSar(const AnalysisContext& context, int index);

/// Additive: the first `limit` valid signals of a disk, against the number of their cycle.
[[nodiscard]] std::vector<fitting::GrowthPoint> CycleSignals(const files::AliquotEntry& disk, int limit);

/// Additive: how the signal fades from cycle to cycle on the undosed disks that are not deleted. Set 2 of the
/// result is the correction table.
[[nodiscard]] Solution FitDecay(const AnalysisContext& context, const processing::GrowthGroup& undosed);

/// Additive: the growth curve of the disk at a growth index, corrected for that decay.
[[nodiscard]] Solution FitAliquotGrowth(const AnalysisContext& context, int index, const Solution& decay);

}  // namespace ostrabel::analysis
