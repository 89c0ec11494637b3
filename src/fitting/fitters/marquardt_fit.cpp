/*
 * Searches for the least chi-square by damped steps from the parameters it is given. Each trial
 * step is solved from the normal equations at the current parameters, and is kept only if it
 * lowers chi-square; the damping then falls tenfold, or else rises tenfold for a shorter try.
 * Function and equations are replaced together, so they describe the same parameters when the
 * covariance is taken at the end.
 */
#include "fitting/fitters/marquardt_fit.h"

#include <cmath>
#include <optional>

#include "fitting/numerics/gamma_functions.h"
#include "fitting/numerics/gauss_jordan.h"

namespace ostrabel::fitting {
namespace {

constexpr double kFirstDamping = 0.001;
constexpr double kDampingFactor = 10;
constexpr double kExhaustedDamping = 1e10;
constexpr double kSmallGain = 0.1;
constexpr int kSmallGainsToStop = 2;
constexpr int kMaxSteps = 5000;

// `downhill` is minus half the gradient of chi-square, and `curvature` is half its second
// derivative without the terms in the model's own second derivatives.
struct NormalEquations {
  Matrix curvature{};
  Vector downhill{};
  double chi_square = 0;
};

NormalEquations BuildNormalEquations(Points points, const GrowthFunction& function) {
  const int count = function.parameter_count();
  NormalEquations equations;
  for (const GrowthPoint& point : points) {
    const double residual = point.signal - EvalGrowthFunction(function, point.dose);
    const Vector gradient = EvalModelGradient(function, point.dose);
    for (int i = 0; i < count; ++i) {
      const double weighted = gradient[i] * point.weight;
      // Only the lower triangle is summed, and each new sum is copied to its mirror element.
      for (int j = 0; j <= i; ++j)
        equations.curvature[j][i] = equations.curvature[i][j] += weighted * gradient[j];
      equations.downhill[i] += residual * weighted;
    }
    equations.chi_square += Square(residual) * point.weight;
  }
  return equations;
}

// The function one step on; more damping makes the step shorter and turns it straight downhill.
std::optional<GrowthFunction> MarquardtStep(GrowthFunction function, const NormalEquations& equations,
                                            double damping) {
  const int count = function.parameter_count();
  Matrix damped = equations.curvature;
  // With damping 0.001 the diagonal grows by a thousandth, which is nearly a full Gauss-Newton
  // step; with 1000 it dominates and the step is tiny.
  for (int i = 0; i < count; ++i) damped[i][i] *= 1 + damping;
  const std::optional<Matrix> inverse = GaussJordan(damped, count);
  if (!inverse) return std::nullopt;
  for (int i = 0; i < count; ++i) {
    for (int j = 0; j < count; ++j) function.parameters[i] += (*inverse)[i][j] * equations.downhill[j];
  }
  return function;
}

}  // namespace

Attempt<double> FitMarquardt(Points points, GrowthFunction& function) {
  NormalEquations equations = BuildNormalEquations(points, function);
  if (!std::isfinite(equations.chi_square)) return {failure::kTooBig};

  double damping = kFirstDamping;
  for (int step = 0, small_gains = 0; small_gains < kSmallGainsToStop; ++step) {
    if (step == kMaxSteps) return {FitStatus::kNoMinimum, equations.chi_square};
    const std::optional<GrowthFunction> trial = MarquardtStep(function, equations, damping);
    if (!trial) return {FitStatus::kBadStartParameters, equations.chi_square};

    const NormalEquations at_trial = BuildNormalEquations(points, *trial);
    // A trial whose chi-square is not a number fails this comparison too, and so is rejected like
    // an overshoot.
    if (at_trial.chi_square < equations.chi_square) {
      // The very first step never counts as a small gain. The count is not reset by a larger gain
      // later, so the two need not be in succession.
      if (step > 0 && equations.chi_square - at_trial.chi_square < kSmallGain) ++small_gains;
      function = *trial;
      equations = at_trial;
      damping /= kDampingFactor;
    } else {
      // A step that overshoots is no sign of a minimum, until even the shortest gains nothing.
      damping *= kDampingFactor;
      if (damping >= kExhaustedDamping) ++small_gains;
    }
  }

  // The undamped curvature is inverted, as damping left in would make the errors too small.
  const std::optional<Matrix> covariance = GaussJordan(equations.curvature, function.parameter_count());
  if (!covariance) return {FitStatus::kBadStartParameters, equations.chi_square};
  function.covariance = *covariance;
  return {.value = equations.chi_square};
}

}  // namespace ostrabel::fitting
