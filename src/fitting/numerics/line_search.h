// The minimum of a function of one variable. The function returns NaN to call the search off.
#pragma once

#include <optional>

#include "fitting/numerics/sample.h"

namespace ostrabel::fitting {

/// `middle` lies between the other two, and no higher than either.
struct MinimumBracket {
  Sample behind;
  Sample middle;
  Sample ahead;
};

/// Walks downhill from two starting places, in growing steps, until the function rises again.
/// Nothing if it is still falling after 100 steps.
[[nodiscard]] std::optional<MinimumBracket> BracketMinimum(const RealFunction& f, double first,
                                                           double second);

/// Brent's search by golden sections and parabolas, to the relative `tolerance`; nothing after 100 steps.
[[nodiscard]] std::optional<Sample> BrentMinimize(const RealFunction& f, const MinimumBracket& bracket,
                                                  double tolerance);

}  // namespace ostrabel::fitting
