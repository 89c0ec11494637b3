/*
 * Evaluates the user's polynomial and takes its slope and gradient from pairs of values on either
 * side of the point, so both derivatives see the function only through `EvalUserFunction`.
 */
#include "fitting/user_function.h"

#include <cmath>

#include "fitting/numerics/bounded_vector.h"
#include "fitting/numerics/gamma_functions.h"

namespace ostrabel::fitting {
namespace {

constexpr double kDoseStep = 0.0005;
constexpr double kRelativeStep = 0.005;
constexpr double kLeastRelativeStep = 1e-5;
constexpr double kStepNearZero = 1e-4;

}  // namespace

double EvalUserFunction(std::span<const double> coefficients, double dose) {
  return EvalPolynomial(coefficients, dose);
}

double NumericalSlope(std::span<const double> coefficients, double dose) {
  return (EvalUserFunction(coefficients, dose + kDoseStep) -
          EvalUserFunction(coefficients, dose - kDoseStep)) /
         (2 * kDoseStep);
}

Vector NumericalGradient(std::span<const double> coefficients, double dose) {
  Vector gradient{};
  BoundedVector<double, kMaxParameters> varied(coefficients);
  for (int i = 0; i < varied.size(); ++i) {
    double step = std::abs(kRelativeStep * coefficients[i]);
    // A coefficient below 0.002 in size, zero included, would give a vanishing step and a division
    // by almost nothing. A coefficient of 2 keeps its step of 0.01.
    if (step < kLeastRelativeStep) step = kStepNearZero;
    varied[i] = coefficients[i] - step;
    const double below = EvalUserFunction(varied, dose);
    varied[i] = coefficients[i] + step;
    gradient[i] = (EvalUserFunction(varied, dose) - below) / (2 * step);
    // Put back so that the next derivative again varies one coefficient only.
    varied[i] = coefficients[i];
  }
  return gradient;
}

}  // namespace ostrabel::fitting
