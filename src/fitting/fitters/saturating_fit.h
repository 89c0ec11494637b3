// Fits a saturating exponential, with or without a linear term.
#pragma once

#include "fitting/growth_function.h"
#include "fitting/outcome.h"
#include "fitting/points.h"

namespace ostrabel::fitting {

/// Returns the chi-square. For a given rate the other parameters are a linear problem, so only the rate is
/// searched for, to 0.1 %, as the zero of d(chi-square)/d(rate). The search starts best from sorted points.
/// With kMinimumWarning or kOverflowWarning it gave up, and `function` holds its last trial.
Attempt<double> FitSaturatingExp(Points points, GrowthFunction& function);

/// The curvature of chi-square in the parameters of a saturating exponential, as the covariance is inverted
/// from. An element below 1e-307 in size is 0; one above 1e307 is held at 1e307, and `too_big` says so.
struct Curvature {
  Matrix matrix{};
  bool too_big = false;
};
[[nodiscard]] Curvature ExpCurvature(Points points, const GrowthFunction& function);

}  // namespace ostrabel::fitting
