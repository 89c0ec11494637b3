/*
 * Solves weighted least squares by singular value decomposition, for polynomials and for other
 * sums of basis columns. A fit builds the columns, scales them, decomposes the weighted system and
 * solves it, then turns the coefficients back into the units of the unscaled columns. Residuals
 * stay unweighted, and the weights come in again when chi-square is summed.
 */
#include "fitting/fitters/linear_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "fitting/numerics/gamma_functions.h"

namespace ostrabel::fitting {
namespace {

constexpr double kRSquaredRounding = 1e-6;

// High powers of a large dose dwarf the low ones, which the decomposition would then drop as noise. This
// divides each column by its largest weighted element, and returns the divisors.
Vector BalanceColumns(Points points, DesignMatrix& basis) {
  Vector divisors{};
  for (int i = 0; i < basis.rows(); ++i) {
    // SvdFit multiplies each row by this same root, so after the division the largest element of a
    // column in its system is 1 in size.
    const double root_weight = std::sqrt(points[i].weight);
    for (int j = 0; j < basis.columns(); ++j) {
      divisors[j] = std::max(divisors[j], std::abs(basis.column(j)[i]) * root_weight);
    }
  }
  for (int j = 0; j < basis.columns(); ++j) {
    // A column of zeros, as when every dose is 0, would otherwise be divided by 0.
    if (divisors[j] == 0) divisors[j] = 1;
    for (double& element : basis.column(j)) element /= divisors[j];
  }
  return divisors;
}

double WeightedMean(Points points, auto quantity) {
  double sum = 0;
  double weight = 0;
  for (const GrowthPoint& point : points) {
    sum += point.weight * quantity(point);
    weight += point.weight;
  }
  return sum / weight;
}

}  // namespace

void PowerBasis(Points points, int count, DesignMatrix& basis) {
  std::ranges::fill(basis.column(0), 1);
  // Each column is the one before it times the dose, so they must be filled from left to right: a
  // dose of 3 gives 1, 3, 9.
  for (int j = 1; j < count; ++j) {
    std::ranges::transform(basis.column(j - 1), points, basis.column(j).begin(),
                           [](double power, const GrowthPoint& point) { return power * point.dose; });
  }
}

Svd SvdFit(Points points, const DesignMatrix& basis) {
  DesignMatrix system(basis.rows(), basis.columns());
  // The right-hand side holds the root weights until the columns are done, and only then takes the
  // weighted signals. Filling it earlier would multiply the columns by the signals too. Roots are
  // used because the solution minimizes squares: a residual of 3 with weight 4 counts as (2 * 3)^2
  // = 4 * 9 = 36.
  const std::span<double> root_weights = system.right_hand_side();
  std::ranges::transform(points, root_weights.begin(),
                         [](const GrowthPoint& point) { return std::sqrt(point.weight); });
  for (int j = 0; j < basis.columns(); ++j) {
    std::ranges::transform(basis.column(j), root_weights, system.column(j).begin(), std::multiplies{});
  }
  std::ranges::transform(points, root_weights, system.right_hand_side().begin(), std::multiplies{},
                         &GrowthPoint::signal);
  return SvdDecompose(system);
}

BoundedVector<double, kMaxPoints> Residuals(Points points, const DesignMatrix& basis,
                                            const Vector& coefficients) {
  BoundedVector<double, kMaxPoints> residuals;
  for (int i = 0; i < basis.rows(); ++i) {
    double fitted = 0;
    for (int j = 0; j < basis.columns(); ++j) fitted += coefficients[j] * basis.column(j)[i];
    residuals.push_back(points[i].signal - fitted);
  }
  return residuals;
}

double ChiSquare(Points points, std::span<const double> residuals) {
  double sum = 0;
  for (std::size_t i = 0; i < points.size(); ++i) sum += Square(residuals[i]) * points[i].weight;
  return sum;
}

Attempt<double> FitLinearModel(Points points, GrowthFunction& polynomial) {
  const int count = polynomial.parameter_count();
  DesignMatrix basis(static_cast<int>(points.size()), count);
  PowerBasis(points, count, basis);
  const Vector divisors = BalanceColumns(points, basis);

  const Svd svd = SvdFit(points, basis);
  const Vector coefficients = SvdBackSubstitute(svd);
  polynomial.covariance = SvdCovariance(svd);
  for (int i = 0; i < count; ++i) {
    // A coefficient of 50 for a column that was divided by 10 is a parameter of 5, and its
    // variance shrinks by 10 * 10 = 100.
    polynomial.parameters[i] = coefficients[i] / divisors[i];
    for (int j = 0; j < count; ++j) polynomial.covariance[i][j] /= divisors[i] * divisors[j];
  }
  // Basis and coefficients are both still in scaled form here, so their products are the fitted
  // signals. Mixing in the converted parameters would spoil the chi-square.
  return {svd.converged ? FitStatus::kOk : FitStatus::kSvdWarning,
          ChiSquare(points, Residuals(points, basis, coefficients))};
}

double PolyRSquared(Points points, const GrowthFunction& polynomial) {
  // Equal signals have no variance, and the division at the end would be by 0.
  if (AllSignalsEqual(points)) return 0;

  const double mean_signal = WeightedMean(points, [](const GrowthPoint& point) { return point.signal; });
  const auto covariance_with_signal = [&](auto quantity) {
    const double mean = WeightedMean(points, quantity);
    return WeightedMean(points, [&](const GrowthPoint& point) {
      return (quantity(point) - mean) * (point.signal - mean_signal);
    });
  };

  double explained = 0;
  // The sum starts at power 1, as the constant term does not vary with the signal and explains
  // nothing.
  for (int j = 1; j < polynomial.parameter_count(); ++j) {
    explained += polynomial.parameters[j] *
                 covariance_with_signal([j](const GrowthPoint& point) { return IntPower(point.dose, j); });
  }
  const double r_squared =
      explained / covariance_with_signal([](const GrowthPoint& point) { return point.signal; });
  // Only an excess that rounding can explain is cut: 1.0000005 becomes 1, while 1.00001 is
  // returned unchanged.
  return r_squared > 1 && r_squared <= 1 + kRSquaredRounding ? 1 : r_squared;
}

}  // namespace ostrabel::fitting
