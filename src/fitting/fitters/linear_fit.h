// Weighted least squares for functions that are linear in their parameters.
#pragma once

#include "fitting/growth_function.h"
#include "fitting/numerics/svd.h"
#include "fitting/outcome.h"
#include "fitting/points.h"

namespace ostrabel::fitting {

/// Fills the first `count` columns of `basis` with 1, x, x^2, ... at the points' doses.
void PowerBasis(Points points, int count, DesignMatrix& basis);

/// Decomposes the problem of fitting the signals with a sum of the columns of `basis`.
[[nodiscard]] Svd SvdFit(Points points, const DesignMatrix& basis);

/// What is left of each signal after that sum, with the given coefficients, is taken off.
[[nodiscard]] BoundedVector<double, kMaxPoints> Residuals(Points points, const DesignMatrix& basis,
                                                          const Vector& coefficients);

[[nodiscard]] double ChiSquare(Points points, std::span<const double> residuals);

/// Fits a polynomial and returns the chi-square.
Attempt<double> FitLinearModel(Points points, GrowthFunction& polynomial);

/// The share of the signals' weighted variance that the polynomial explains; 0 when they have none.
[[nodiscard]] double PolyRSquared(Points points, const GrowthFunction& polynomial);

}  // namespace ostrabel::fitting
