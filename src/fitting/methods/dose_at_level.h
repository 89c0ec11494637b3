// Reads a dose off a fitted curve: where it reaches a given signal, and how well that is known.
#pragma once

#include "fitting/growth_function.h"
#include "fitting/outcome.h"
#include "fitting/points.h"

namespace ostrabel::fitting {

enum class Side {
  kBelowZero,  ///< The curve is extrapolated back from the added doses.
  kAboveZero,  ///< The level lies among the regenerated doses.
};

/// Where a method looks for its dose, and what it says when the curve does not rise.
struct DoseSearch {
  Side side = Side::kBelowZero;
  double largest_dose = 0;  ///< Sets the range for the functions that have to be scanned.
  Outcome falling_line = failure::kNotIncreasing;
  Outcome falling_exponential = failure::kNotIncreasing;
};

/// Whether the curve starts at or above 0 and rises there.
[[nodiscard]] bool RisesFromZeroDose(const GrowthFunction& function);

/// The dose at which `function`, which is no decay, equals `level`.
Attempt<double> FindDose(const GrowthFunction& function, double level, const DoseSearch& search);

/// The errors of the curve at `dose` and of the level, carried onto the dose axis by the slope there.
Attempt<double> DoseError(const GrowthFunction& function, double dose, double level_error);

/// Both together.
Attempt<Estimate> DoseAtLevel(const GrowthFunction& function, Estimate level, const DoseSearch& search);

}  // namespace ostrabel::fitting
