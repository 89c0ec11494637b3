// Levenberg-Marquardt fits, for sums of decays and for the user-defined function.
#pragma once

#include "fitting/growth_function.h"
#include "fitting/outcome.h"
#include "fitting/points.h"

namespace ostrabel::fitting {

/// Improves the parameters that `function` comes with, until two steps have each gained less than 0.1 in
/// chi-square, and returns the chi-square.
Attempt<double> FitMarquardt(Points points, GrowthFunction& function);

}  // namespace ostrabel::fitting
