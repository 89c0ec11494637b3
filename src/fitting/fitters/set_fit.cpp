/*
 * Takes point sets to fitted parameters and the figures that judge them, all written into the
 * FittedSet or FitResult passed in. The set-level functions run one chain of weighting, fitting
 * and judging, and a failure ends it at once. Weighting must come first because the fit works on
 * weighted points, and judging last because it reads the chi-square that the fit has stored.
 */
#include "fitting/fitters/set_fit.h"

#include <cmath>

#include "fitting/fitters/curve_fit.h"
#include "fitting/fitters/linear_fit.h"
#include "fitting/numerics/gamma_functions.h"
#include "fitting/weights.h"

namespace ostrabel::fitting {
namespace {

constexpr double kLeastRSquared = 1e-6;

// With a correction table as set 2, an empty set takes its place, so the table's own points are
// not weighted.
Outcome WeightSets(ErrorModel model, FitResult& result) {
  if (result.set2.function.type != FunctionType::kCorrectionTable) {
    return ComputeWeights(model, result.set1.points, result.set2.points);
  }
  PointSet none;
  return ComputeWeights(model, result.set1.points, none);
}

Outcome FitAndJudge(ErrorModel model, FittedSet& set) {
  const Outcome fitted = FitWeightedPoints(model, set.points, set);
  return fitted.failed() ? fitted : JudgeFit(set.points, set).Or(fitted);
}

}  // namespace

Outcome FitWeightedPoints(ErrorModel model, PointSet& points, FittedSet& set) {
  const FitAttempt fit = FitUntilSettled(model, points, set.function);
  // Stored before the outcome is looked at, so a failed fit leaves its chi-square here too.
  set.chi_square = fit.value;
  // A poor start does not matter once the minimum has been found.
  return RequireMinimum(fit.outcome).Without(FitStatus::kInitialFitWarning);
}

Outcome JudgeFit(Points points, FittedSet& set) {
  if (IsPolynomial(set.function.type)) {
    const double r_squared = PolyRSquared(points, set.function);
    if (!std::isfinite(r_squared)) return failure::kTooBig;
    if (r_squared < kLeastRSquared || r_squared > 1) return failure::kTooManyParameters;
    set.r_squared = r_squared;
  }
  // Five points and three parameters leave 2 degrees of freedom.
  const int degrees_of_freedom = static_cast<int>(points.size()) - set.function.parameter_count();
  set.probability = ChiSquareProbability(set.chi_square, degrees_of_freedom);
  return {};
}

Outcome FitDataSet1(ErrorModel model, FitResult& result) {
  const Outcome weighted = WeightSets(model, result);
  return weighted.failed() ? weighted : FitAndJudge(model, result.set1);
}

Outcome FitDataSet2(ErrorModel model, FitResult& result) {
  const Outcome weighted = WeightSets(model, result);
  return weighted.failed() ? weighted : FitAndJudge(model, result.set2);
}

Outcome FitBothSets(ErrorModel model, FitResult& result) {
  const Outcome first = FitDataSet1(model, result);
  if (first.failed()) return first;
  // Set 2 is not weighted again, as FitDataSet1 has already weighted both sets. Of set 1's
  // warnings, the one about convergence is dropped here.
  return FitAndJudge(model, result.set2).Or(first.Without(FitStatus::kConvergenceWarning));
}

}  // namespace ostrabel::fitting
