#include "fitting/fitters/saturating_fit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fitting/fitters/linear_fit.h"
#include "fitting/numerics/gamma_functions.h"
#include "fitting/numerics/gauss_jordan.h"
#include "fitting/numerics/root_finding.h"

namespace ostrabel::fitting {
namespace {

// The fit works in these units, in which laboratory data and their rates are of order 1.
constexpr double kDoseUnit = 100;
constexpr double kSignalUnit = 1e4;

constexpr double kDefaultRate = 4;
constexpr double kLowestStartRate = 0.01;
constexpr double kHighestStartRate = 20;
constexpr double kSameDoseRatio = 1.01;
constexpr double kLeastRise = 1e-9;

constexpr int kMaxTries = 100;  // Of starts, of widenings and of halvings alike.
constexpr double kFlatSlope = 1e-10;
constexpr double kRateTolerance = 0.001;
constexpr double kLeastCurving = 1e-6;
constexpr double kLargestValue = 1e307;
constexpr double kSmallestValue = 1e-307;

// A value too small to tell from 0 is taken as 0, wherever the fit keeps one.
template <typename Real>
Real Flushed(Real value) {
  return std::abs(value) < kSmallestValue ? Real{0} : value;
}

PointSet ScaleExpData(Points points) {
  PointSet scaled(points);
  for (GrowthPoint& point : scaled) {
    point.dose /= kDoseUnit;
    point.signal /= kSignalUnit;
    point.weight *= Square(kSignalUnit);
  }
  return scaled;
}

// A value that the fit keeps as a double: one too small to tell from 0 is 0, and one too large, or no
// number at all, is capped.
double Stored(long double value, bool& too_big) {
  if (!(std::abs(value) <= kLargestValue)) {
    too_big = true;
    return std::copysign(kLargestValue, static_cast<double>(value));
  }
  return static_cast<double>(Flushed(value));
}

/// Whether a value grew past what is kept on its way back into the caller's units.
bool UnscaleExpFit(GrowthFunction& function) {
  const int count = function.parameter_count();
  Vector units{kSignalUnit, kSignalUnit / kDoseUnit};
  units[count - 2] = kSignalUnit;
  units[count - 1] = 1 / kDoseUnit;
  bool too_big = false;
  for (int i = 0; i < count; ++i) {
    function.parameters[i] = Stored(static_cast<long double>(function.parameters[i]) * units[i], too_big);
    for (int j = 0; j < count; ++j) {
      const long double unit = static_cast<long double>(units[i]) * units[j];
      function.covariance[i][j] = Stored(function.covariance[i][j] * unit, too_big);
    }
  }
  return too_big;
}

// The rate is -f''/f', taken from the first three neighbouring doses that give a plausible one.
std::optional<double> GuessExpRate(const PointSet& points) {
  const auto offset = [&](int i) { return points[i].dose - points.front().dose; };
  BoundedVector<Sample, kMaxPoints> means;
  for (int first = 0, end = 0; first < points.size(); first = end) {
    double sum = 0;
    do {
      sum += points[end++].signal;
    } while (end < points.size() && offset(end) <= kSameDoseRatio * offset(end - 1));
    means.push_back({points[first].dose, sum / (end - first)});
  }

  const auto slope_after = [&](int i) {
    return (means[i + 1].value - means[i].value) / (means[i + 1].x - means[i].x);
  };
  for (int i = 0; i + 2 < means.size(); ++i) {
    const double rise = means[i + 2].value - means[i].value;
    if (std::abs(rise) <= kLeastRise) continue;
    const double rate = 2 * (slope_after(i) - slope_after(i + 1)) / rise;
    if (rate >= kLowestStartRate && rate < kHighestStartRate) return rate;
  }
  return std::nullopt;
}

// Looks for the rate at which chi-square is stationary, and leaves each trial's parameters in the function.
class RateSearch {
 public:
  RateSearch(Points points, GrowthFunction& function)
      : points_(points), function_(function), basis_(std::ssize(points), function.parameter_count() - 1) {
    PowerBasis(points, amplitude_index(), basis_);
  }

  [[nodiscard]] double chi_square() const { return chi_square_; }

  FitStatus Run(double start) {
    Sample first = ChiSquareSlope(start);
    const double first_chi_square = chi_square_;
    for (int attempt = 0; attempt < kMaxTries && trouble_ == FitStatus::kOk; ++attempt) {
      Sample second = ChiSquareSlope(first.value > 0 ? start / 2 : start * 2);
      const std::optional<double> better_start = Widen(start, first, second);
      if (trouble_ != FitStatus::kOk) break;
      if (!better_start) return Settle(first, second, first_chi_square);
      start = *better_start;
      first = ChiSquareSlope(start);
    }
    return trouble_ == FitStatus::kOk ? FitStatus::kMinimumWarning : trouble_;
  }

 private:
  [[nodiscard]] int amplitude_index() const { return basis_.columns() - 1; }

  // With the linear parameters at their best for this rate, only the rate's own term is left in the
  // derivative.
  Sample ChiSquareSlope(double rate) {
    const std::span<double> decay = basis_.column(amplitude_index());
    std::ranges::transform(points_, decay.begin(),
                           [rate](const GrowthPoint& point) { return SafeExp(-rate * point.dose); });
    const Svd svd = SvdFit(points_, basis_);
    const Vector linear = SvdBackSubstitute(svd);
    std::copy_n(linear.begin(), basis_.columns(), function_.parameters.begin());
    function_.parameters[basis_.columns()] = rate;

    const auto residuals = Residuals(points_, basis_, linear);
    chi_square_ = ChiSquare(points_, residuals);
    double sum = 0;
    for (int i = 0; i < residuals.size(); ++i)
      sum += residuals[i] * points_[i].weight * points_[i].dose * decay[i];
    const double slope = Flushed(2 * linear[amplitude_index()] * sum);

    term_dropped_ = std::count(svd.singular_values.begin(), svd.singular_values.begin() + svd.size, 0.0) > 0;
    if (!svd.converged) trouble_ = FitStatus::kMinimumWarning;
    if (!(std::abs(slope) <= kLargestValue)) trouble_ = FitStatus::kOverflowWarning;
    return {rate, slope};
  }

  // Moves the two rates apart until the slope changes sign between them. One of them may run out onto a
  // plateau, where the exponential has died away: then this returns a new start, further from it.
  std::optional<double> Widen(double start, Sample& first, Sample& second) {
    for (int step = 0; trouble_ == FitStatus::kOk && !OppositeSigns(first.value, second.value); ++step) {
      const bool first_is_nearer = std::abs(second.value) > std::abs(first.value);
      Sample& moved = first_is_nearer ? first : second;
      const Sample& fixed = first_is_nearer ? second : first;
      moved = ChiSquareSlope(moved.x + kWideningFactor * (moved.x - fixed.x));
      if (std::abs(moved.value) < kFlatSlope) return moved.x > start ? start / 2 : start * 2;
      if (step + 1 == kMaxTries) trouble_ = FitStatus::kNoMinimum;
    }
    return std::nullopt;
  }

  // Returns the end of the final interval at which chi-square is still falling.
  std::optional<double> Bisect(Sample first, Sample second) {
    if (first.value >= 0) std::swap(first, second);
    double falling = first.x;
    double width = second.x - first.x;
    for (int halving = 0; halving < kMaxTries && trouble_ == FitStatus::kOk; ++halving) {
      width /= 2;
      const Sample middle = ChiSquareSlope(falling + width);
      if (middle.value <= 0) falling = middle.x;
      if (std::abs(width) < kRateTolerance * std::abs(middle.x) || middle.value == 0) return falling;
    }
    return std::nullopt;
  }

  FitStatus Settle(Sample first, Sample second, double first_chi_square) {
    const std::optional<double> rate = Bisect(first, second);
    if (trouble_ != FitStatus::kOk) return trouble_;
    if (!rate) return FitStatus::kMinimumWarning;
    ChiSquareSlope(*rate);
    if (trouble_ == FitStatus::kMinimumWarning) return FitStatus::kSvdWarning;

    // The slope also changes sign by rounding alone: at rate 0, where the exponential is one more constant,
    // and far below it, where it dwarfs the other terms until the decomposition drops them.
    const auto [lowest, highest] = std::ranges::minmax(points_, {}, &GrowthPoint::dose);
    const bool straight = std::abs(*rate) * (highest.dose - lowest.dose) < kLeastCurving;
    const bool spurious = (straight || term_dropped_) && chi_square_ > first_chi_square;
    return spurious ? FitStatus::kMinimumWarning : trouble_;
  }

  Points points_;
  GrowthFunction& function_;
  DesignMatrix basis_;
  double chi_square_ = 0;
  bool term_dropped_ = false;
  FitStatus trouble_ = FitStatus::kOk;
};

Outcome SetCovariance(Points points, GrowthFunction& function) {
  const int count = function.parameter_count();
  Curvature curvature = ExpCurvature(points, function);
  SquareMatrix<long double> extended{};
  for (int i = 0; i < count; ++i) std::ranges::copy(curvature.matrix[i], extended[i].begin());
  const auto inverse = InvertExtended(extended, count);

  // A singular matrix has no inverse to give, and is passed on as it is, under a warning.
  bool usable = inverse.has_value();
  for (int i = 0; i < count; ++i) {
    for (int j = 0; inverse && j < count; ++j) {
      const long double value = (*inverse)[i][j];
      function.covariance[i][j] = Stored(i == j ? std::abs(value) : value, curvature.too_big);
    }
    usable = usable && (*inverse)[i][i] >= 0;
  }
  if (!inverse) function.covariance = curvature.matrix;
  if (curvature.too_big) return failure::kTooBig;
  return usable ? FitStatus::kOk : FitStatus::kCovarianceWarning;
}

}  // namespace

// Summed in extended precision, as the parameters of a nearly straight curve are almost dependent, and
// kept as doubles for the inversion.
Curvature ExpCurvature(Points points, const GrowthFunction& function) {
  const int count = function.parameter_count();
  SquareMatrix<long double> sums{};
  for (const GrowthPoint& point : points) {
    const Vector gradient = EvalModelGradient(function, point.dose);
    for (int i = 0; i < count; ++i) {
      const long double weighted = static_cast<long double>(gradient[i]) * point.weight;
      for (int j = 0; j <= i; ++j) sums[j][i] = sums[i][j] += weighted * gradient[j];
    }
  }
  Curvature curvature;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) curvature.matrix[i][j] = Stored(sums[i][j], curvature.too_big);
  }
  return curvature;
}

Attempt<double> FitSaturatingExp(Points points, GrowthFunction& function) {
  const PointSet scaled = ScaleExpData(points);
  const std::optional<double> guess = GuessExpRate(scaled);

  function.covariance = {};
  RateSearch search(scaled, function);
  Outcome outcome = search.Run(guess.value_or(kDefaultRate));
  if (outcome.status == FitStatus::kOk) outcome = SetCovariance(scaled, function);
  // A search given up early keeps its own word for what went wrong.
  const bool left_early =
      outcome.status == FitStatus::kNoMinimum || outcome.status == FitStatus::kOverflowWarning;
  if (UnscaleExpFit(function) && !left_early) outcome = failure::kTooBig;
  return {outcome.Or(guess ? FitStatus::kOk : FitStatus::kInitialFitWarning), search.chi_square()};
}

}  // namespace ostrabel::fitting
