// The way into a growth-curve analysis, and the way out of it.
//
//   if (SelectMeasurementSet(...)) if (const auto data = ReadGrowthCurves(...)) { ...; CleanHouse(...); }
#pragma once

#include <optional>

#include "files/workspace.h"
#include "processing/compute_state.h"
#include "processing/growth/possible_analyses.h"

namespace ostrabel::processing {

struct GrowthData {
  /// For single-aliquot data it holds only its grid: their signals are in the aliquot table and the curves.
  DataBuffer buffer;
  PossibleAnalyses possible;

  [[nodiscard]] const GrowthGrid& grid() const { return buffer.grid(); }
};

[[nodiscard]] inline GrowthSource SourceOf(const files::Workspace& workspace, const DataBuffer& buffer) {
  return {workspace.mode.aliquots, workspace.data.runs(), workspace.data.aliquots(), buffer};
}

/// Lets the operator discard runs or disks, reads the others, gives regenerative data their default windows
/// and shows which analyses are possible. Nothing, and no need to clean house, after a read error was shown.
[[nodiscard]] std::optional<GrowthData> ReadGrowthCurves(const files::Workspace& workspace,
                                                         ComputeState& state);

/// Ends an analysis, on the text screen: every run and disk is selected again.
void CleanHouse(const files::Workspace& workspace);

}  // namespace ostrabel::processing
