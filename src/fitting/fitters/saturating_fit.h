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

}  // namespace ostrabel::fitting
