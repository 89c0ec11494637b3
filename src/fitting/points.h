// The measured points of a growth curve.
#pragma once

#include <span>

#include "fitting/numerics/bounded_vector.h"
#include "fitting/numerics/matrix.h"

namespace ostrabel::fitting {

struct GrowthPoint {
  double dose = 0;
  double signal = 0;
  double error = 0;   ///< Absolute, or a fraction: see `ErrorModel`. Give it to every point.
  double weight = 0;  ///< The reciprocal of the variance; the solver fills it in.
};

using PointSet = BoundedVector<GrowthPoint, kMaxPoints>;
using Points = std::span<const GrowthPoint>;

/// A value with its standard error.
struct Estimate {
  double value = 0;
  double error = 0;
};

void SortByDose(PointSet& points);

[[nodiscard]] bool HasDistinctDoses(Points points, int count);

[[nodiscard]] bool AllSignalsEqual(Points points);

}  // namespace ostrabel::fitting
