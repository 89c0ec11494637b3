// Powers, the clamped exponential, and the gamma functions behind the chi-square probability.
#pragma once

#include <span>

namespace ostrabel::fitting {

[[nodiscard]] constexpr double Square(double x) { return x * x; }

[[nodiscard]] double IntPower(double x, int n);

/// c[0] + c[1] x + c[2] x^2 + ...; 0 without coefficients.
[[nodiscard]] double EvalPolynomial(std::span<const double> coefficients, double x);

/// exp(x) with x held within +-400; what is not a number counts as -400.
[[nodiscard]] double SafeExp(double x);

/// For x > 0, good to about 1e-10.
[[nodiscard]] double LnGamma(double x);

/// The upper regularised incomplete gamma function, good to about 2e-7; 0 for a <= 0 or x < 0.
[[nodiscard]] double GammaQ(double a, double x);

/// The chance of a chi-square at least this large; 0 when there is no degree of freedom.
[[nodiscard]] double ChiSquareProbability(double chi_square, int degrees_of_freedom);

}  // namespace ostrabel::fitting
