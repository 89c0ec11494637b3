/*
 * Turns decay curves into a table of remaining signal, then uses such a table to find the natural
 * dose of one aliquot. Set 2 links the two solvers: SolveDecayCorrection writes its points, and
 * SolveSingleAliquot expects them there. Both start by making the errors absolute, so that their
 * fits can run as kArbitrary. The dose search then repeats a cycle of correcting the doses,
 * fitting the curve and extrapolating to zero signal, with `result.ed` carrying the answer from
 * one pass to the next.
 */
#include "fitting/methods/single_aliquot.h"

#include <algorithm>
#include <cmath>

#include "fitting/fitters/curve_fit.h"
#include "fitting/fitters/set_fit.h"
#include "fitting/methods/dose_at_level.h"
#include "fitting/numerics/gamma_functions.h"

namespace ostrabel::fitting {
namespace {

constexpr int kMaxPasses = 100;
constexpr double kSettledDose = 1e-6;
constexpr double kNextTermDivisor = 3;

bool SuitsOneAliquot(ErrorModel model, const FitResult& result) {
  return (model == ErrorModel::kArbitrary || model == ErrorModel::kFixedVariance) &&
         !result.set1.points.empty() && result.set2.function.type == FunctionType::kCorrectionTable;
}

// Both methods work with absolute errors.
Outcome MakeErrorsAbsolute(ErrorModel model, PointSet& points) {
  if (model == ErrorModel::kArbitrary) return {};
  // Under kFixedVariance the first point's error holds the variance per unit of signal, so it is
  // read before the loop overwrites it. With 0.04, a signal of 400 gets an error of sqrt(16) = 4.
  const double fraction = points.front().error;
  if (fraction <= 0 || fraction > 1) return FitStatus::kInvalidError;
  if (std::ranges::any_of(points, [](const GrowthPoint& point) { return point.signal < 0; })) {
    return FitStatus::kInvalidSignal;
  }
  for (GrowthPoint& point : points) point.error = std::sqrt(point.signal * fraction);
  return {};
}

Outcome NormaliseCurves(int channels, PointSet& points) {
  // The curves lie back to back, `channels` points each. The reference is copied because the inner
  // loop turns its source into 1; signals of 200 and 150 become 1 and 0.75.
  for (int first = 0; first < points.size(); first += channels) {
    const double reference = points[first].signal;
    if (reference <= 0) return FitStatus::kInvalidSignal;
    for (GrowthPoint& point : std::span(points).subspan(first, channels)) {
      point.signal /= reference;
      point.error /= reference;
    }
  }
  return {};
}

// The first term comes from a single exponential; each further one starts weaker and slower.
Outcome GuessDecayParameters(PointSet points, GrowthFunction& decay) {
  // `points` is a copy, so the unit weights do not reach the caller's set.
  for (GrowthPoint& point : points) point.weight = 1;
  GrowthFunction single{.type = FunctionType::kSaturatingExp};
  if (const Outcome fitted = FitFunction(points, single).outcome; fitted.failed()) return fitted;

  decay.parameters = single.parameters;
  for (int i = single.parameter_count(); i < decay.parameter_count(); ++i) {
    // Each further parameter is a third of the one two places back: 0.9 leads to 0.3, and that to
    // 0.1.
    decay.parameters[i] = decay.parameters[i - 2] / kNextTermDivisor;
  }
  return {};
}

Outcome MakeCorrectionTable(const GrowthFunction& decay, int channels, PointSet& table) {
  const double reference = EvalGrowthFunction(decay, 1);
  if (reference <= 0) return FitStatus::kInvalidSignal;
  for (int channel = 1; channel <= channels; ++channel) {
    const std::optional<double> variance = FunctionVariance(decay, channel);
    if (!variance) return FitStatus::kInvalidCovariance;
    // Dividing by the curve's value at channel 1 makes the first share exactly 1, hence its error
    // of 0. A curve at 0.8 there and 0.6 later gives a share of 0.75.
    table.push_back({.dose = static_cast<double>(channel),
                     .signal = EvalGrowthFunction(decay, channel) / reference,
                     .error = channel == 1 ? 0 : std::sqrt(*variance) / reference});
  }
  return {};
}

// The measurements against what is left of all the doses so far, less the natural dose, which stands in the
// first of them. The table's errors count as errors of the signal, through the curve's `slope`.
PointSet AtEffectiveDoses(const PointSet& measurements, const PointSet& table, double slope) {
  PointSet points = measurements;
  for (int i = 0; i < points.size(); ++i) {
    double dose = -measurements.front().dose;
    double dose_variance = 0;
    // Dose k has been through i - k earlier measurements, which picks its share. With doses 100
    // and 50 and shares 1 and 0.9, the points land at -100 + 100 = 0 and -100 + 90 + 50 = 40.
    for (int k = 0; k <= i; ++k) {
      const GrowthPoint& share = table[i - k];
      dose += measurements[k].dose * share.signal;
      dose_variance += Square(measurements[k].dose * share.error);
    }
    points[i].dose = dose;
    // The slope turns a dose variance into a signal variance: error 3, slope 2 and dose variance 4
    // give 1 / (9 + 16) = 0.04.
    points[i].weight = 1 / (Square(points[i].error) + Square(slope) * dose_variance);
  }
  return points;
}

// Fits the points and moves `result.ed` to the curve's intercept.
Outcome FitAndExtrapolate(PointSet& points, FitResult& result) {
  const Outcome fitted = FitWeightedPoints(ErrorModel::kArbitrary, points, result.set1);
  if (fitted.failed()) return fitted;
  const auto [found, intercept] = FindDose(result.set1.function, 0,
                                           {.largest_dose = result.set1.points.back().dose,
                                            .falling_line = failure::kNotIncreasingAtZero,
                                            .falling_exponential = failure::kNotSaturating});
  // Zero dose on this axis is the natural dose alone, so an intercept of -40 means a dose of 40.
  // If none is found, `result.ed` keeps its old value.
  if (!found.failed()) result.ed = -intercept;
  return found.Or(fitted);
}

// Leaves the points of the last fit in `points`.
Outcome IterateNaturalDose(PointSet& points, FitResult& result) {
  const GrowthFunction& function = result.set1.function;
  for (int pass = 0;; ++pass) {
    const bool is_start = pass == 0;
    const double previous = result.set1.points[0].dose = result.ed;
    // On the first pass no curve has been fitted yet, so the table's errors are left out of the
    // weights.
    const double slope = is_start ? 0 : FunctionDerivative(function, -previous);
    points = AtEffectiveDoses(result.set1.points, result.set2.points, slope);
    // Effective doses can fall: 100 followed by 5, with a share of 0.9, gives 0 and then -5. Only
    // the working copy is sorted, because AtEffectiveDoses needs set 1 in the order of
    // measurement.
    if (!is_start && IsSaturating(function.type)) SortByDose(points);

    const Outcome outcome = FitAndExtrapolate(points, result);
    if (outcome.failed()) return outcome;
    // Passes 0 to 100 allow 101 fits. The last one's curve and dose stay in `result`.
    if (pass == kMaxPasses) return FitStatus::kConvergenceWarning;
    // The test is relative: a dose of 50 must move by less than 0.00005. The first pass cannot end
    // the loop, as its weights lacked the dose errors.
    if (!is_start && std::abs(previous - result.ed) < kSettledDose * std::abs(result.ed)) return outcome;
  }
}

}  // namespace

Outcome SolveDecayCorrection(ErrorModel model, int channels, FitResult& result) {
  PointSet& points = result.set1.points;
  GrowthFunction& decay = result.set1.function;
  // `channels` is tested before it serves as a divisor, and whole curves are required because
  // NormaliseCurves steps through them in blocks.
  if (!SuitsOneAliquot(model, result) || channels <= 0 || points.size() % channels != 0 ||
      !(decay.type == FunctionType::kLinear || IsDecay(decay.type))) {
    return FitStatus::kBadControlData;
  }
  // MakeCorrectionTable appends, so the old table has to go first.
  result.set2.points.clear();
  if (const Outcome converted = MakeErrorsAbsolute(model, points); converted.failed()) return converted;
  if (const Outcome normalised = NormaliseCurves(channels, points); normalised.failed()) return normalised;
  // A zero here asks for starting values to be worked out; otherwise the caller's own are used.
  if (IsDecay(decay.type) && decay.parameters[2] == 0) {
    if (const Outcome guessed = GuessDecayParameters(points, decay); guessed.failed()) return guessed;
  }
  const Outcome fitted = FitDataSet1(ErrorModel::kArbitrary, result);
  return fitted.failed() ? fitted : MakeCorrectionTable(decay, channels, result.set2.points).Or(fitted);
}

Outcome SolveSingleAliquot(ErrorModel model, FitResult& result) {
  PointSet& measurements = result.set1.points;
  const GrowthFunction& function = result.set1.function;
  // The last measurement looks up the share at index size - 1, so the table must be at least as
  // long as the measurements.
  if (!SuitsOneAliquot(model, result) || measurements.size() > result.set2.points.size() ||
      !(IsLine(function.type) || IsSaturating(function.type) || IsUserFunction(function.type))) {
    return FitStatus::kBadControlData;
  }
  if (const Outcome converted = MakeErrorsAbsolute(model, measurements); converted.failed()) return converted;
  // A zero signal under kFixedVariance ends up with a zero error, which would leave the first pass
  // dividing by zero for its weight.
  if (std::ranges::any_of(measurements, [](const GrowthPoint& point) { return point.error <= 0; })) {
    return FitStatus::kInvalidError;
  }

  PointSet fitted_points;
  const Outcome iterated = IterateNaturalDose(fitted_points, result);
  if (iterated.failed()) return iterated;
  const Attempt<double> error = DoseError(function, -result.ed, 0);
  if (error.outcome.failed()) return error.outcome;
  result.ed_error = error.value;
  if (const Outcome judged = JudgeFit(fitted_points, result.set1); judged.failed()) return judged;

  // The loop left the previous pass's dose here. The final one must be in place before the
  // effective doses are worked out from it, and the points stay in measuring order.
  measurements[0].dose = result.ed;
  measurements = AtEffectiveDoses(measurements, result.set2.points, FunctionDerivative(function, -result.ed));
  measurements[0].dose = 0;
  return iterated;
}

}  // namespace ostrabel::fitting
