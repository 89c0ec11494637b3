// Solving at every index of a range, and for every region of interest.
#pragma once

#include <functional>
#include <string_view>

#include "analysis/growth/solving/analysis_context.h"
#include "platform/files/io_result.h"

namespace ostrabel::analysis {

/// The temperatures or channels of a region of interest.
[[nodiscard]] IndexRange RegionBounds(const AnalysisContext& context, const records::Roi& region);
/// The same as the region editor shows them: a glow curve's last bin goes by the temperature it starts at.
[[nodiscard]] IndexRange ShownRegionBounds(const AnalysisContext& context, const records::Roi& region);

struct RangeOutcome {
  /// Some solution came without a warning.
  bool any_clean = false;
  /// A failure ends the computation.
  platform::IoCode read_status = platform::IoCode::kOk;
};

/// Is told of each solution, with its place: "300" or "250-305".
using RangeProgress = std::function<void(std::string_view place, const Solution&)>;

/// Replaces the solutions of the range and of the regions, and drops the integrated solution.
RangeOutcome SolveRange(AnalysisContext& context, IndexRange range, const RangeProgress& progress = {});

}  // namespace ostrabel::analysis
