#include "analysis/growth/solving/growth_step.h"

#include <fmt/core.h>

#include <utility>

#include "analysis/growth/solving/single_aliquot.h"
#include "fitting/growth_solver.h"

namespace ostrabel::analysis {
namespace {

using fitting::FitMethod;
using processing::GrowthGroup;
using processing::GrowthGroups;

fitting::SetRequest PointSetOf(const GrowthGroup& group, const FitChoice& choice) {
  fitting::SetRequest set{.type = choice.function, .points = {}};
  for (const processing::GrowthMember& member : group.members) {
    if (!member.deleted) set.points.push_back({member.dose, member.intensity, choice.relative_error});
  }
  return set;
}

fitting::FitRequest RequestFor(FitMethod method, const FitChoice& choice, const GrowthGroup& first,
                               const GrowthGroup& second) {
  return {method, choice.error_model, PointSetOf(first, choice), PointSetOf(second, choice)};
}

}  // namespace

std::string KeptMessage(FitMethod method, std::string_view first_message, const Solution& last,
                        bool refitted) {
  switch (method) {
    case FitMethod::kTotalBleach:
      // The bleached runs are edited last, and the fit that follows them is repeated with its status.
      return fmt::format("{} {}", FitStatusMessage(last.fit.status), last.fit.solver_message);
    case FitMethod::kRegenerative:
      // The naturals are edited last. Only a dose that can be used is followed by the first fit's detail,
      // and by that of the fit after the naturals.
      return last.usable() ? fmt::format("{}{}", first_message, last.fit.solver_message) : std::string();
    default:
      // The first fit's detail stays in view after the refits: it tells what the points were edited for.
      return refitted ? std::string(first_message) : std::string();
  }
}

std::string SolverMessage(const GrowthStep& step) {
  constexpr std::size_t kLongestKept = 80;
  constexpr std::size_t kLongest = 255;
  const Solution& solution = step.solution;
  const std::string detail(solution.fit.solver_message);
  // Setting the ED marker on a fitted curve evaluates the curve there, which clears the solver's detail.
  // What the comment then holds depends on whether the kept message is added before the marker or after.
  switch (solution.method) {
    case FitMethod::kTotalBleach:
    case FitMethod::kPartialBleach:
      // Before: a usable residual or R-dose shows its status alone.
      if (solution.usable()) return {};
      break;
    case FitMethod::kRegenerative:
      // After: the message kept through the edits stands in place of the last fit's detail.
      if (solution.usable() && !step.kept_message.empty()) return step.kept_message.substr(0, kLongestKept);
      break;
    case FitMethod::kSingleAliquot:
      // After, and the growth of a disk keeps its status with its detail, so the status is told twice.
      return fmt::format("{} {}", FitStatusMessage(solution.fit.status), detail).substr(0, kLongestKept);
    default:
      break;
  }
  return (detail + step.kept_message.substr(0, kLongestKept)).substr(0, kLongest);
}

GrowthGroups SelectGroups(const AnalysisContext& context, int index, std::optional<int> range_high) {
  const processing::GrowthQuery query{index, range_high, ParameterCount(context.choice.function),
                                      context.deleted_points};
  if (context.mode.regenerative()) {
    GrowthGroups disks;
    disks.group1 = CollectGrowthGroup(context.source(), query, processing::kDosedDisks);
    return disks;
  }
  const GroupSets sets = context.type->sets(context.treatment);
  return SelectGrowthData(context.source(), query, sets.set1, sets.set2, context.type->check_set2);
}

GrowthStep PrepareStep(const AnalysisContext& context, int index, std::optional<int> range_high) {
  GrowthStep step{index, range_high, SelectGroups(context, index, range_high)};
  if (step.groups.enough) step.range_high = step.groups.range_high;
  // The regenerated runs are selected first, as it is they that need enough doses; the solver wants them
  // second.
  if (context.type->method == FitMethod::kRegenerative) std::swap(step.groups.group1, step.groups.group2);
  return step;
}

Solution SolveRequest(const AnalysisContext& context, const fitting::FitRequest& request) {
  Solution solution;
  solution.method = request.method;
  solution.error_model = context.choice.error_model;
  solution.fit = FitGrowthCurve(request);
  return solution;
}

Solution FitGroups(const AnalysisContext& context, const GrowthGroups& groups) {
  const FitMethod method = context.type->method;
  Solution solution = SolveRequest(context, RequestFor(method, context.choice, groups.group1, groups.group2));
  if (context.type->negated && solution.fit.ed != 0) solution.fit.ed = -solution.fit.ed;
  // A slide's scale counts as one more parameter.
  if ((method == FitMethod::kSlide || method == FitMethod::kCeramic) &&
      ParameterCount(context.choice.function) == fitting::kMaxParameters) {
    solution.fit.ed = solution.fit.ed_error = 0;
    solution.fit.status = fitting::FitStatus::kInvalidParameterCount;
  }
  return solution;
}

Solution TestFit(const AnalysisContext& context, const GrowthGroup& group) {
  return SolveRequest(context, RequestFor(FitMethod::kTestFit, context.choice, group, {}));
}

GrowthStep SolveStep(const AnalysisContext& context, int index, std::optional<int> range_high) {
  if (context.mode.regenerative()) return ComputeRegenerationSar(context, index);
  GrowthStep step = PrepareStep(context, index, range_high);
  if (!step.groups.enough) return step;
  if (context.mode.additive()) {
    const Solution decay = FitDecay(context, step.groups.group1);
    step.solution = decay.clean() ? FitAliquotGrowth(context, index, decay) : Unsolved(decay.fit);
  } else {
    step.solution = FitGroups(context, step.groups);
  }
  return step;
}

}  // namespace ostrabel::analysis
