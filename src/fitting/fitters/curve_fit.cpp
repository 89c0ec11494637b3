/*
 * Picks the fitter by function type, checks the points before it and the chi-square after it, and
 * corrects the covariance where weights carry no error. Under the refitted error models it
 * alternates between weighting the points by the latest curve and fitting again, so both the
 * points and the function change from round to round.
 */
#include "fitting/fitters/curve_fit.h"

#include <algorithm>
#include <cmath>

#include "fitting/fitters/linear_fit.h"
#include "fitting/fitters/marquardt_fit.h"
#include "fitting/fitters/saturating_fit.h"
#include "fitting/weights.h"

namespace ostrabel::fitting {
namespace {

constexpr double kUnitWeightTolerance = 1e-6;
constexpr double kSettledChiSquare = 0.01;
constexpr int kMaxRefits = 100;

bool IsFinite(const GrowthPoint& point) {
  return std::isfinite(point.dose) && std::isfinite(point.signal) && std::isfinite(point.weight);
}

// Unit weights say nothing of the errors, so the scatter about the curve stands in for them. One such weight
// is enough: the origin of a single-aliquot regeneration has it, and that method's errors rest on this.
Outcome ScaleUnitWeightCovariance(Points points, double chi_square, GrowthFunction& function) {
  const auto is_unit = [](double weight) { return std::abs(weight - 1) < kUnitWeightTolerance; };
  if (std::ranges::none_of(points, is_unit, &GrowthPoint::weight)) return {};

  // With 5 points, 2 parameters and a chi-square of 6, the covariance is multiplied by 6 / 3 = 2.
  // With no degrees of freedom left there is no scatter to judge by, so the fit counts as short of
  // data.
  const int count = function.parameter_count();
  const int degrees_of_freedom = static_cast<int>(points.size()) - count;
  if (degrees_of_freedom <= 0) return FitStatus::kInsufficientData;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) function.covariance[i][j] *= chi_square / degrees_of_freedom;
  }
  return {};
}

FitAttempt FitByType(Points points, GrowthFunction& function) {
  if (IsPolynomial(function.type)) return FitLinearModel(points, function);
  return IsSaturating(function.type) ? FitSaturatingExp(points, function) : FitMarquardt(points, function);
}

}  // namespace

FitAttempt FitFunction(Points points, GrowthFunction& function) {
  if (!HasDistinctDoses(points, function.parameter_count())) return {FitStatus::kInsufficientData};
  if (!std::ranges::all_of(points, IsFinite)) return {failure::kTooBig};

  const auto [outcome, chi_square] = FitByType(points, function);
  if (outcome.failed()) return {outcome, chi_square};
  if (!std::isfinite(chi_square)) return {failure::kTooBig};
  return {ScaleUnitWeightCovariance(points, chi_square, function).Or(outcome), chi_square};
}

FitAttempt FitUntilSettled(ErrorModel model, PointSet& points, GrowthFunction& function) {
  FitAttempt fit = FitFunction(points, function);
  // A model that is its own weighting model needs one fit only, with the weights that the points
  // came with.
  if (WeightingModel(model) == model) return fit;

  // RequireMinimum serves the test alone: a search that gave up ends the refitting, but the caller
  // still gets its original warning.
  for (int refit = 1; !RequireMinimum(fit.outcome).failed(); ++refit) {
    const double previous = fit.value;
    const Outcome weighted = WeightsFromFit(model, function, points);
    if (weighted.failed()) return {weighted, previous};
    fit = FitFunction(points, function);
    // This comes before the test for settling, so refit 101 ends in the warning even if chi-square
    // has just settled.
    if (refit > kMaxRefits && !RequireMinimum(fit.outcome).failed()) {
      return {FitStatus::kConvergenceWarning, fit.value};
    }
    // A change from 12.304 to 12.297 is 0.007, below 0.01, and ends the loop.
    if (std::abs(previous - fit.value) < kSettledChiSquare) break;
  }
  return fit;
}

Outcome RequireMinimum(Outcome fitted) {
  const bool gave_up =
      fitted.status == FitStatus::kMinimumWarning || fitted.status == FitStatus::kOverflowWarning;
  return gave_up ? FitStatus::kNoMinimum : fitted;
}

}  // namespace ostrabel::fitting
