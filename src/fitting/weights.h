// The error models: how much each point counts in a fit, and how well a group of replicates fixes a level.
#pragma once

#include "fitting/growth_function.h"
#include "fitting/outcome.h"
#include "fitting/points.h"

namespace ostrabel::fitting {

/// One fewer than a set can hold.
inline constexpr int kMaxWeightedPoints = kMaxPoints - 1;

/// The model that gives a refitted model its first weights; every other model is its own.
[[nodiscard]] ErrorModel WeightingModel(ErrorModel model);

/// Sorts both sets by dose and weights them by `WeightingModel(model)`. The sets go together because the
/// scatter of their replicates is pooled; either may be empty.
Outcome ComputeWeights(ErrorModel model, PointSet& set1, PointSet& set2);

/// The weights of a refitted model: each point's own fraction of the fitted signal.
Outcome WeightsFromFit(ErrorModel model, const GrowthFunction& function, PointSet& points);

/// The mean signal at the lowest dose of a sorted and weighted set: the natural or the bleached level.
Attempt<Estimate> WeightedLevel(ErrorModel model, Points points);

}  // namespace ostrabel::fitting
