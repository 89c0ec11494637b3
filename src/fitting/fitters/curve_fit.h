// Fits a growth function of any type to weighted points.
#pragma once

#include "fitting/growth_function.h"
#include "fitting/outcome.h"
#include "fitting/points.h"

namespace ostrabel::fitting {

/// The value is the chi-square.
using FitAttempt = Attempt<double>;

/// Sets the parameters and covariance of `function` with the fitter that suits its type.
FitAttempt FitFunction(Points points, GrowthFunction& function);

/// The same, but under the refitted error models it goes on weighting the points by the fitted curve and
/// fitting again until chi-square settles.
FitAttempt FitUntilSettled(ErrorModel model, PointSet& points, GrowthFunction& function);

/// A rate search that gave up only warns, and leaves its last trial. That may start another search, but no
/// dose may rest on it: this turns the warning into a failure.
Outcome RequireMinimum(Outcome fitted);

}  // namespace ostrabel::fitting
