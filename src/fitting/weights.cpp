/*
 * Gives each point the weight with which it enters a fit, by the rules of the chosen error model.
 * `ComputeWeights` sorts the sets, repairs their errors and splits them into groups of replicates,
 * then hands all groups to the function for the model. The groups are views into the sets, so
 * weights and errors set through a group land in the caller's points. `WeightsFromFit` renews the
 * weights from a fitted curve, and `WeightedLevel` reads the finished weights to get a mean and
 * its error.
 */
#include "fitting/weights.h"

#include <algorithm>
#include <cmath>

#include "fitting/numerics/gamma_functions.h"

namespace ostrabel::fitting {
namespace {

// The one-sided 85 % quantiles of Student's t, by degrees of freedom.
constexpr std::array kStudentT85{3.0,   1.963, 1.386, 1.25,  1.19,  1.156, 1.134, 1.119, 1.108, 1.1,  1.093,
                                 1.088, 1.083, 1.079, 1.076, 1.074, 1.071, 1.069, 1.067, 1.066, 1.064};

constexpr double kReplicateDoseRatio = 1.01;
constexpr double kSmallestError = 1e-6;
constexpr double kLargestError = 1e6;

// Widens an error that rests on the scatter of only `count` points.
double StudentFactor(int count) { return count < std::ssize(kStudentT85) ? kStudentT85[count - 1] : 1; }

// The mean is passed in because `WeightedLevel` measures the scatter about a weighted mean, not
// the plain one.
double SquaredDeviations(Points points, double mean) {
  // The mean of equal signals can be off by rounding, which must not pass for a tiny scatter.
  if (AllSignalsEqual(points)) return 0;
  double sum = 0;
  for (const GrowthPoint& point : points) sum += Square(point.signal - mean);
  return sum;
}

// Aliquots that were given the same dose, each to within 1 % of the one before.
struct ReplicateGroup {
  [[nodiscard]] int count() const { return static_cast<int>(points.size()); }
  // Needs at least two points, since it divides by the count less one; callers test for that
  // first.
  [[nodiscard]] double Variance() const { return SquaredDeviations(points, mean) / (count() - 1); }

  // A view into the caller's set, which must not be sorted or resized while the group is in use.
  std::span<GrowthPoint> points;
  double mean = 0;
  double fraction = 0;  // The error of the first point of its set, which the fixed models use for all.
};

using ReplicateGroups = BoundedVector<ReplicateGroup, 2 * kMaxPoints>;

// The set must be sorted. Each dose is compared with the one before it, not with the first of the
// group, so 100, 100.9 and 101.8 form one group although the ends differ by 1.8 %. A dose of 0
// groups only with other zeros.
void AddGroups(PointSet& set, ReplicateGroups& groups) {
  for (int first = 0, end = 0; first < set.size(); first = end) {
    double sum = 0;
    do {
      sum += set[end++].signal;
    } while (end < set.size() && set[end].dose <= kReplicateDoseRatio * set[end - 1].dose);
    groups.push_back({std::span(set).subspan(first, end - first), sum / (end - first), set.front().error});
  }
}

void ReplaceUnusableErrors(ErrorModel model, PointSet& set) {
  for (GrowthPoint& point : set) {
    // The absolute error of a bright signal may well be that large.
    const bool too_large = point.error > kLargestError && model != ErrorModel::kArbitrary;
    // Zero and negative errors end up here too. For the fixed models the 1 means 100 %, which
    // under kFixedError is also the request to estimate the fraction.
    if (point.error < kSmallestError || too_large) point.error = 1;
  }
}

double FractionalWeight(ErrorModel model, double fraction, double signal) {
  // A fraction of 0.05 and a signal of 200 give 1 / 10^2 = 0.01 for a fixed error, but 1 / 10 =
  // 0.1 for a fixed variance.
  return 1 / (model == ErrorModel::kFixedError ? Square(fraction * signal) : fraction * signal);
}

// The variance of all replicates together, in units of their present errors; 0 without replicates.
double PooledVariance(const ReplicateGroups& groups, double negligible_sum) {
  // The weights must be set before this runs, as they supply the units. Two pairs with weight 1
  // and variances 4 and 6 sum to 2 * 4 + 2 * 6 = 20; the factor for 4 points, 1.25 squared, makes
  // that 31.25, and the result is 31.25 / 4 = 7.81.
  double sum = 0;
  int count = 0;
  for (const ReplicateGroup& group : groups) {
    if (group.count() < 2) continue;
    sum += group.count() * group.Variance() * group.points.front().weight;
    count += group.count();
  }
  if (count == 0) return 0;
  sum *= Square(StudentFactor(count));
  return sum <= negligible_sum ? 0 : sum / count;
}

void SetWeights(const ReplicateGroup& group, double weight) {
  for (GrowthPoint& point : group.points) point.weight = weight;
}

void SetErrors(const ReplicateGroup& group, double error) {
  for (GrowthPoint& point : group.points) point.error = error;
}

void WeightEqually(const ReplicateGroups& groups) {
  // Unit weights make the pooled variance come out in plain signal units. They also remain as the
  // result when there are no replicates or their scatter is negligible.
  for (const ReplicateGroup& group : groups) SetWeights(group, 1);
  const double variance = PooledVariance(groups, kNegligibleVariance);
  if (variance == 0) return;
  for (const ReplicateGroup& group : groups) SetWeights(group, 1 / variance);
}

void WeightByOwnErrors(const ReplicateGroups& groups) {
  for (const ReplicateGroup& group : groups) {
    for (GrowthPoint& point : group.points) point.weight = 1 / Square(point.error);
  }
}

Outcome WeightByScatter(const ReplicateGroups& groups) {
  for (const ReplicateGroup& group : groups) {
    if (group.count() < 2) return FitStatus::kInsufficientData;
    const double scatter = group.Variance();
    // Replicates that agree exactly would get an infinite weight, so their variance is taken as 1.
    // A pair with variance 8 gets 8 * 1.963^2 = 30.8.
    const double variance = (scatter == 0 ? 1 : scatter) * Square(StudentFactor(group.count()));
    SetErrors(group, std::sqrt(variance));
    SetWeights(group, 1 / variance);
  }
  return {};
}

Outcome WeightByFraction(ErrorModel model, const ReplicateGroups& groups) {
  // All fractions are checked before the first weight is written.
  if (std::ranges::any_of(groups, [](const ReplicateGroup& group) { return group.fraction > 1; })) {
    return FitStatus::kInvalidError;
  }
  for (const ReplicateGroup& group : groups) {
    // The weight divides by the mean, and a negative one would make a fixed variance negative.
    if (group.mean <= 0) return FitStatus::kInvalidSignal;
    SetWeights(group, FractionalWeight(model, group.fraction, group.mean));
  }
  return {};
}

void EstimateFraction(const ReplicateGroups& groups) {
  // Where the fraction is 1, the present weights are 1 / mean^2, so the pooled variance is
  // relative and its root is a fraction. Signals 98 and 102 have the variance 8 and the weight
  // 0.0001, which with the factor 1.963 gives about 0.056.
  const double fraction = std::sqrt(PooledVariance(groups, 0));
  if (fraction == 0) return;
  for (const ReplicateGroup& group : groups) {
    // The errors are replaced as well as the weights, because `WeightsFromFit` later reads the
    // fraction from each point.
    SetErrors(group, fraction);
    SetWeights(group, FractionalWeight(ErrorModel::kFixedError, fraction, group.mean));
  }
}

}  // namespace

ErrorModel WeightingModel(ErrorModel model) {
  if (model == ErrorModel::kRefittedError) return ErrorModel::kFixedError;
  return model == ErrorModel::kRefittedVariance ? ErrorModel::kFixedVariance : model;
}

Outcome ComputeWeights(ErrorModel model, PointSet& set1, PointSet& set2) {
  if (std::max(set1.size(), set2.size()) > kMaxWeightedPoints) return FitStatus::kBadControlData;

  model = WeightingModel(model);
  ReplicateGroups groups;
  for (PointSet* set : {&set1, &set2}) {
    if (set->empty()) continue;
    SortByDose(*set);
    // Must come before the grouping, which copies the error of the first point as the fraction of
    // the group.
    ReplaceUnusableErrors(model, *set);
    AddGroups(*set, groups);
  }

  switch (model) {
    case ErrorModel::kEqual:
      WeightEqually(groups);
      return {};
    case ErrorModel::kArbitrary:
      WeightByOwnErrors(groups);
      return {};
    case ErrorModel::kCalculated:
      return WeightByScatter(groups);
    // Only the two fixed models get here, since the refitted ones were mapped to them above.
    default:
      if (const Outcome weighted = WeightByFraction(model, groups); weighted.failed()) return weighted;
      // An error of 100 % asks for the fraction to be taken from the replicates.
      if (model == ErrorModel::kFixedError && !set1.empty() && set1.front().error == 1)
        EstimateFraction(groups);
      return {};
  }
}

Outcome WeightsFromFit(ErrorModel model, const GrowthFunction& function, PointSet& points) {
  for (GrowthPoint& point : points) {
    const double fitted = EvalGrowthFunction(function, point.dose);
    // Stops at the first fitted signal that is not positive; the points before it already have
    // their new weights.
    if (fitted <= 0) return FitStatus::kInvalidSignal;
    point.weight = FractionalWeight(WeightingModel(model), point.error, fitted);
  }
  return {};
}

Attempt<Estimate> WeightedLevel(ErrorModel model, Points points) {
  if (points.empty()) return {FitStatus::kInsufficientData};
  // The search needs points sorted by dose. Only doses exactly equal to the lowest count here,
  // without the 1 % margin of the replicate groups.
  const Points group(points.begin(),
                     std::ranges::upper_bound(points, points[0].dose, {}, &GrowthPoint::dose));
  const int count = static_cast<int>(group.size());

  double weight = 0;
  double weighted_signal = 0;
  for (const GrowthPoint& point : group) {
    weight += point.weight;
    weighted_signal += point.weight * point.signal;
  }
  if (weight <= 0) return {FitStatus::kInvalidError};
  const double level = weighted_signal / weight;

  model = WeightingModel(model);
  double variance = 0;
  if (model == ErrorModel::kFixedError || model == ErrorModel::kFixedVariance) {
    // A negative level would give a negative variance and no real root. A fixed error squares the
    // level, so the sign drops out there.
    if (model == ErrorModel::kFixedVariance && level < 0) return {FitStatus::kInvalidSignal};
    // The variance of a mean of `count` points: a fraction of 0.05, a level of 200 and 4 points
    // give 10^2 / 4 = 25, an error of 5.
    variance = 1 / (count * FractionalWeight(model, group[0].error, level));
  } else if (model != ErrorModel::kArbitrary && count > 1) {
    // Uses the scatter itself, not the weights. Equally weighted signals 9 and 11 give 2 / (1 * 2)
    // = 1, times 1.963^2, so the error is 1.963.
    variance = SquaredDeviations(group, level) / ((count - 1) * count) * Square(StudentFactor(count));
  } else if (model == ErrorModel::kCalculated) {
    return {FitStatus::kInsufficientData};
  } else {
    // The variance of a weighted mean. It serves points with their own errors, and a lone point
    // under equal errors, which has no scatter to use.
    variance = 1 / weight;
  }
  return {.value = {level, std::sqrt(variance)}};
}

}  // namespace ostrabel::fitting
