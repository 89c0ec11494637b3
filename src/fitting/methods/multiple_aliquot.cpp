/*
 * Derives an equivalent dose, or for alpha efficiency a ratio, from two point sets. The solvers
 * turn away function types they cannot use, weight and fit through the set-fit functions, and then
 * read intercepts, levels or a crossing off the curves. What they find goes into ed and ed_error
 * of the shared FitResult, with the sign turned where the dose was extrapolated below zero.
 * Weighted levels and fitted parameters may be read only after the fit call, since that call fills
 * in both.
 */
#include "fitting/methods/multiple_aliquot.h"

#include <cmath>
#include <numeric>

#include "fitting/fitters/set_fit.h"
#include "fitting/methods/dose_at_level.h"
#include "fitting/numerics/root_finding.h"
#include "fitting/weights.h"

namespace ostrabel::fitting {
namespace {

constexpr double kRelativeCrossingTolerance = 0.001;
constexpr double kAbsoluteCrossingTolerance = 1e-4;

// The a-value is the ratio of the alpha to the beta sensitivity, times the second of these over the first.
constexpr std::array kAValueFactors{13.0, 1.0};

bool IsTable(const FittedSet& set) { return set.function.type == FunctionType::kCorrectionTable; }

// Takes the last point's dose as the largest, so set 1 must not be empty and must end with its
// highest dose. A zero at -50 becomes an equivalent dose of 50.
Outcome ExtrapolateToLevel(Estimate level, FitResult& result) {
  const auto [outcome, dose] =
      DoseAtLevel(result.set1.function, level, {.largest_dose = result.set1.points.back().dose});
  if (outcome.failed()) return outcome;
  result.ed = 0 - dose.value;  // Unlike a minus sign, this never gives -0.
  result.ed_error = dose.error;
  return outcome;
}

// Looks between zero dose and the intercept of the first curve's tangent, then ever further on both sides.
Attempt<double> FindCrossing(const GrowthFunction& first, const GrowthFunction& second, double largest_dose) {
  const auto gap = [&](double dose) {
    return EvalGrowthFunction(first, dose) - EvalGrowthFunction(second, dose);
  };
  // The caller must have checked that the first curve rises at zero dose, or this could divide by
  // 0. A signal of 100 with a slope of 2 is searched from -50 to 0, then from -100 to 50, and
  // after that both ends move out by the same factor.
  double low = -EvalGrowthFunction(first, 0) / FunctionDerivative(first, 0);
  double high = 0;
  if (SameSign(gap(low), gap(high))) {
    high = -low;
    low *= 2;
  }
  while (SameSign(gap(low), gap(high))) {
    // A low end of 0 cannot be widened by multiplying, so without this test the loop would not
    // end.
    if (low == 0 || std::abs(low) >= largest_dose) return {failure::kNoSolution};
    low *= kWideningFactor;
    high *= kWideningFactor;
  }
  // Bisection compares signs and halves a width, which needs finite gaps and finite ends.
  if (!std::isfinite(gap(low) - gap(high)) || !std::isfinite(high - low)) return {failure::kTooBig};

  do {
    // The middle replaces the high end if their gaps agree in sign, and the low end otherwise, so
    // the change of sign stays between the two. With the low end near -50 the loop stops once the
    // width is under about 0.0501; the absolute part lets it stop near zero dose as well.
    const double middle = std::midpoint(low, high);
    (SameSign(gap(middle), gap(high)) ? high : low) = middle;
  } while (high - low >= kRelativeCrossingTolerance * std::abs(low) + kAbsoluteCrossingTolerance);
  return {.value = low};
}

// The ratio of two independent estimates.
Estimate Ratio(Estimate numerator, Estimate denominator) {
  // Relative errors add in quadrature: 2 with error 0.2 over 4 with error 0.4 gives 0.5 with error
  // 0.07. The error takes the sign of the ratio, which is why the callers first require two values
  // of the same sign.
  const double ratio = numerator.value / denominator.value;
  return {ratio,
          ratio * std::hypot(numerator.error / numerator.value, denominator.error / denominator.value)};
}

Attempt<Estimate> RatioOfSlopes(const GrowthFunction& beta, const GrowthFunction& alpha) {
  if (beta.parameters[1] <= 0 || alpha.parameters[1] <= 0) return {failure::kNoSolution};
  return {.value = Ratio({alpha.parameters[1], ParameterError(alpha, 1)},
                         {beta.parameters[1], ParameterError(beta, 1)})};
}

Attempt<Estimate> SaturatingIntercept(const GrowthFunction& function) {
  // parameters[2] is the rate; at 0 or below, the curve levels off towards no plateau as the dose
  // grows.
  if (function.parameters[2] <= 0) return {failure::kNotSaturating};
  return DoseAtLevel(function, {}, {.falling_exponential = failure::kNotSaturating});
}

// A curve has no one slope, so the doses of each radiation that match the natural signal are compared.
Attempt<Estimate> RatioOfIntercepts(const GrowthFunction& beta, const GrowthFunction& alpha) {
  const Attempt<Estimate> beta_dose = SaturatingIntercept(beta);
  if (beta_dose.outcome.failed()) return beta_dose;
  const Attempt<Estimate> alpha_dose = SaturatingIntercept(alpha);
  if (alpha_dose.outcome.failed()) return alpha_dose;
  if (!SameSign(beta_dose.value.value, alpha_dose.value.value)) return {failure::kNoSolution};
  // Beta over alpha, the reverse of RatioOfSlopes, because the more sensitive radiation needs the
  // smaller dose. Intercepts of -50 and -100 give 0.5, as do slopes of 2 for beta and 1 for alpha.
  return {.value = Ratio(beta_dose.value, alpha_dose.value)};
}

}  // namespace

Outcome SolveAdditive(ErrorModel model, FitResult& result) {
  // FindDose takes no decay, so the type is refused before any fitting is done.
  if (IsDecay(result.set1.function.type)) return FitStatus::kBadControlData;
  const Outcome fitted = FitDataSet1(model, result);
  return fitted.failed() ? fitted : ExtrapolateToLevel({}, result).Or(fitted);
}

Outcome SolveTotalBleach(ErrorModel model, FitResult& result) {
  if (IsDecay(result.set1.function.type) || IsTable(result.set2)) return FitStatus::kBadControlData;
  const Outcome fitted = FitDataSet1(model, result);
  if (fitted.failed()) return fitted;
  // Must follow FitDataSet1, which weights set 2 as well as set 1. It would leave out a correction
  // table, hence the IsTable test above.
  const Attempt<Estimate> bleached = WeightedLevel(model, result.set2.points);
  return bleached.outcome.failed() ? bleached.outcome : ExtrapolateToLevel(bleached.value, result).Or(fitted);
}

Outcome SolvePartialBleach(ErrorModel model, FitResult& result) {
  if (IsTable(result.set2)) return FitStatus::kBadControlData;
  const Outcome fitted = FitBothSets(model, result);
  if (fitted.failed()) return fitted;

  const GrowthFunction& unbleached = result.set1.function;
  const GrowthFunction& bleached = result.set2.function;
  // FindCrossing divides by this curve's slope at zero dose, so the test has to come first. A
  // decay in set 1 also ends here, because its derivative is given as 0.
  if (!RisesFromZeroDose(unbleached)) return failure::kBadAtZero;
  // Once the unbleached curve is accepted, a failure leaves no dose: not even the one the solver was given.
  if (!RisesFromZeroDose(bleached)) {
    result.ed = 0;
    return failure::kBadAtZero;
  }
  const auto [found, dose] = FindCrossing(unbleached, bleached, result.set1.points.back().dose);
  if (found.failed()) return found;

  const std::optional<double> unbleached_variance = FunctionVariance(unbleached, dose);
  const std::optional<double> bleached_variance = FunctionVariance(bleached, dose);
  if (!unbleached_variance || !bleached_variance) return FitStatus::kInvalidCovariance;
  // The nearer the curves are to parallel, the larger the dose error: signal errors of 0.6 and 0.8
  // with slopes of 3 and 1 give 1 / 2 = 0.5.
  const double divergence =
      std::abs(FunctionDerivative(unbleached, dose) - FunctionDerivative(bleached, dose));
  if (divergence == 0) {
    result.ed = result.ed_error = 0;
    return failure::kParallelCurves;
  }
  result.ed = 0 - dose;
  result.ed_error = std::sqrt(*unbleached_variance + *bleached_variance) / divergence;
  return fitted;
}

Outcome SolveRegenerative(ErrorModel model, FitResult& result) {
  if (IsTable(result.set2)) return FitStatus::kBadControlData;
  // Set 1 supplies only a level here and is not fitted, but this call weights it along with set 2.
  const Outcome fitted = FitDataSet2(model, result);
  if (fitted.failed()) return fitted;
  const Attempt<Estimate> natural = WeightedLevel(model, result.set1.points);
  if (natural.outcome.failed()) return natural.outcome;

  const auto [found, dose] =
      DoseAtLevel(result.set2.function, natural.value,
                  {.side = Side::kAboveZero, .largest_dose = result.set2.points.back().dose});
  if (found.failed()) return found;
  // The dose is read on the positive side, so its sign is kept.
  result.ed = dose.value;
  result.ed_error = dose.error;
  return fitted.Without(FitStatus::kConvergenceWarning);
}

Outcome SolveLinearCeramic(ErrorModel model, FitResult& result) {
  if (result.set1.function.type != result.set2.function.type) return FitStatus::kBadControlData;
  const Outcome fitted = FitBothSets(model, result);
  if (fitted.failed()) return fitted;

  // The default search is enough, because a line is solved directly and needs no dose range.
  const auto [first_found, first] = DoseAtLevel(result.set1.function, {}, {});
  if (first_found.failed()) return first_found;
  const auto [second_found, second] = DoseAtLevel(result.set2.function, {}, {});
  if (second_found.failed()) return second_found;
  // Intercepts of -50 for set 1 and -5 for set 2 give 45.
  result.ed = second.value - first.value;
  result.ed_error = std::hypot(first.error, second.error);
  return fitted;
}

Outcome SolveAlphaEfficiency(ErrorModel model, FitResult& result) {
  // These refer into `result`, so after the fit they show the fitted parameters.
  const GrowthFunction& beta = result.set1.function;
  const GrowthFunction& alpha = result.set2.function;
  if (beta.type != alpha.type || !(IsLine(beta.type) || beta.type == FunctionType::kSaturatingExp)) {
    return FitStatus::kBadControlData;
  }
  const Outcome fitted = FitBothSets(model, result);
  if (fitted.failed()) return fitted;

  const auto [found, ratio] = IsLine(beta.type) ? RatioOfSlopes(beta, alpha) : RatioOfIntercepts(beta, alpha);
  if (found.failed()) return found;
  // A ratio of 1.3 becomes 0.1. It is stored in `ed`, which here holds no dose.
  const double factor = kAValueFactors[1] / kAValueFactors[0];
  result.ed = ratio.value * factor;
  result.ed_error = ratio.error * factor;
  return fitted;
}

}  // namespace ostrabel::fitting
