/*
 * Runs one request from start to end: copies it into the result, checks it, hands it to the solver
 * for its method and clears numbers that are not finite. The result doubles as the working store,
 * so the methods take their points and start parameters from it and leave their fits in it. One
 * outcome travels through the steps; the first failure is the one reported, and a failure before
 * solving keeps the solver from running.
 */
#include "fitting/growth_solver.h"

#include <algorithm>
#include <cmath>

#include "fitting/fitters/set_fit.h"
#include "fitting/methods/multiple_aliquot.h"
#include "fitting/methods/single_aliquot.h"
#include "fitting/methods/slide.h"
#include "fitting/outcome.h"

namespace ostrabel::fitting {
namespace {

Outcome CheckRequest(const FitRequest& request) {
  if (FitMethodName(request.method).empty() || ErrorModelName(request.error_model).empty()) {
    return FitStatus::kBadControlData;
  }
  // The sets accept different families: a correction table may stand only in set 2, an exponential
  // decay only in set 1.
  const FunctionType family1 = FamilyOf(request.set1.type);
  const FunctionType family2 = FamilyOf(request.set2.type);
  if (family1 == FunctionType::kNone || family1 == FunctionType::kCorrectionTable ||
      family2 == FunctionType::kNone || family2 == FunctionType::kExponentialDecay) {
    return FitStatus::kUnknownFunction;
  }
  if (std::max(ParameterCount(request.set1.type), ParameterCount(request.set2.type)) > kMaxParameters) {
    return FitStatus::kInvalidParameterCount;
  }
  if (std::max(request.set1.points.size(), request.set2.points.size()) > kMaxPoints ||
      request.channels_per_curve > kMaxPoints) {
    return FitStatus::kTooManyPoints;
  }
  return {};
}

void Load(const SetRequest& request, FittedSet& set) {
  set.function.type = request.type;
  set.function.parameters = request.start_parameters;
  // An oversized set is left empty here. CheckRequest looks at the request itself, so it still
  // sees the true size and refuses it.
  if (request.points.size() > kMaxPoints) return;
  for (const GrowthPoint& point : request.points)
    set.points.push_back({point.dose, point.signal, point.error});
}

// Floating point does not trap, so whatever overflowed on the way is caught here.
// Sets every such number to 0, and tells whether there was one.
bool ClearNonFinite(FitResult& result) {
  bool found = false;
  const auto clear_one = [&found](double& number) {
    if (std::isfinite(number)) return;
    number = 0;
    found = true;
  };
  // The fold visits each argument without an early exit, so the numbers after a bad one are
  // cleared too.
  const auto clear = [&clear_one](auto&... numbers) { (clear_one(numbers), ...); };
  clear(result.ed, result.ed_error, result.slide_scale.value, result.slide_scale.error);
  for (FittedSet* set : {&result.set1, &result.set2}) {
    clear(set->chi_square, set->probability, set->r_squared);
    for (GrowthPoint& point : set->points) clear(point.dose, point.signal, point.error, point.weight);
    for (double& parameter : set->function.parameters) clear(parameter);
    for (Vector& row : set->function.covariance) {
      for (double& element : row) clear(element);
    }
  }
  return found;
}

Outcome Solve(const FitRequest& request, FitResult& result) {
  const ErrorModel model = request.error_model;
  switch (request.method) {
    case FitMethod::kTestFit:
      return FitDataSet1(model, result);
    case FitMethod::kAdditive:
      return SolveAdditive(model, result);
    case FitMethod::kTotalBleach:
      return SolveTotalBleach(model, result);
    case FitMethod::kPartialBleach:
      return SolvePartialBleach(model, result);
    case FitMethod::kRegenerative:
      return SolveRegenerative(model, result);
    case FitMethod::kSlide:
      return SolveSlide(model, result);
    case FitMethod::kCeramic:
      // Only a kLinear first set is solved from two intercepts; other types take the same route as
      // kSlide.
      return request.set1.type == FunctionType::kLinear ? SolveLinearCeramic(model, result)
                                                        : SolveSlide(model, result);
    case FitMethod::kSingleAliquot:
      return SolveSingleAliquot(model, result);
    case FitMethod::kDecayCorrection:
      return SolveDecayCorrection(model, request.channels_per_curve, result);
    case FitMethod::kAlphaEfficiency:
      return SolveAlphaEfficiency(model, result);
    case FitMethod::kUnset:
      break;
  }
  // Reached for kUnset and for a value outside the enumeration.
  return FitStatus::kBadControlData;
}

}  // namespace

FitResult FitGrowthCurve(const FitRequest& request) {
  FitResult result;
  // A negative start becomes 0. With the arguments in this order a NaN passes through std::max,
  // and ClearNonFinite then finds it. The start dose stays in the result unless a method replaces
  // it.
  result.ed = std::max(request.start_dose, 0.0);
  Load(request.set1, result.set1);
  Load(request.set2, result.set2);

  Outcome outcome = CheckRequest(request);
  // ClearNonFinite must stay to the left of &&, so that it clears the result after a failure as
  // well. An earlier failure keeps its own status.
  if (ClearNonFinite(result) && !outcome.failed()) outcome = failure::kTooBig;
  if (!outcome.failed()) outcome = Solve(request, result);
  if (ClearNonFinite(result) && !outcome.failed()) outcome = failure::kTooBig;

  result.status = outcome.status;
  result.solver_message = outcome.message;
  return result;
}

}  // namespace ostrabel::fitting
