// Weights and fits the point sets of one call of the solver, and judges the fits.
#pragma once

#include "fitting/fit_request.h"
#include "fitting/outcome.h"

namespace ostrabel::fitting {

/// Fits a weighted set and records its chi-square. The warnings left are those that bear on the result.
Outcome FitWeightedPoints(ErrorModel model, PointSet& points, FittedSet& set);

/// Records R squared and the probability of a fit to `points`. A polynomial that explains nothing fails.
Outcome JudgeFit(Points points, FittedSet& set);

/// Weights both sets, then fits and judges the one named.
Outcome FitDataSet1(ErrorModel model, FitResult& result);
Outcome FitDataSet2(ErrorModel model, FitResult& result);

/// Weights, fits and judges both sets.
Outcome FitBothSets(ErrorModel model, FitResult& result);

}  // namespace ostrabel::fitting
