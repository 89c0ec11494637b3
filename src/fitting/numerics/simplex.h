// The downhill simplex of Nelder and Mead, in two dimensions.
#pragma once

#include <array>
#include <functional>
#include <optional>

namespace ostrabel::fitting {

struct PlanePoint {
  double x = 0;
  double y = 0;
};

/// Returns infinity for a place that is out of bounds, and NaN to call the search off.
using PlaneFunction = std::function<double(PlanePoint)>;

/// The lowest corner, once the values at the three agree to 0.1 %; nothing after 5000 evaluations.
[[nodiscard]] std::optional<PlanePoint> SimplexMinimize(const PlaneFunction& f,
                                                        const std::array<PlanePoint, 3>& start);

}  // namespace ostrabel::fitting
