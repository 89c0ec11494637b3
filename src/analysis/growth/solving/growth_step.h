// One step of an analysis: from the runs to the solution at one temperature, channel, disk or range.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/growth/solving/analysis_context.h"
#include "platform/files/io_result.h"

namespace ostrabel::analysis {

struct GrowthStep {
  int index = 0;
  /// The intensities are summed from `index` up to this.
  std::optional<int> range_high{};
  /// They are the point sets of the fit, except in the single-aliquot methods, whose members are disks.
  processing::GrowthGroups groups{};
  Solution solution{};
  /// What the comment adds to the last fit's detail: the first fit's detail once refits after the operator's
  /// edits replaced it, or what the residual and regeneration methods keep of their own.
  std::string kept_message{};
  /// Only the regenerative single-aliquot method reads the file again.
  platform::IoCode read_status = platform::IoCode::kOk;
};

/// What the comment keeps, once the points of a two-set fit have been edited, of the first fit's detail
/// (`first_message`) and of the last fit. `refitted` says whether an edit fitted again.
[[nodiscard]] std::string KeptMessage(fitting::FitMethod method, std::string_view first_message,
                                      const Solution& last, bool refitted);

/// What the comment shows after the status: the solver's detail on the last fit of the step, followed by the
/// message kept from the editing, as far as drawing the ED marker leaves them.
[[nodiscard]] std::string SolverMessage(const GrowthStep& step);

/// The groups as the analysis type names them, without the points that the operator has deleted.
[[nodiscard]] processing::GrowthGroups SelectGroups(const AnalysisContext& context, int index,
                                                    std::optional<int> range_high = {});

/// A step with its groups and no solution yet.
[[nodiscard]] GrowthStep PrepareStep(const AnalysisContext& context, int index,
                                     std::optional<int> range_high = {});

/// Multiple aliquots: solves with the members that are not deleted.
[[nodiscard]] Solution FitGroups(const AnalysisContext& context, const processing::GrowthGroups& groups);

/// The growth curve of one group alone, as set 1, with no dose solved for.
[[nodiscard]] Solution TestFit(const AnalysisContext& context, const processing::GrowthGroup& group);

/// Fits the request, and labels the result with the operator's error model.
[[nodiscard]] Solution SolveRequest(const AnalysisContext& context, const fitting::FitRequest& request);

/// The whole step, by whichever method the analysis has.
[[nodiscard]] GrowthStep SolveStep(const AnalysisContext& context, int index,
                                   std::optional<int> range_high = {});

}  // namespace ostrabel::analysis
