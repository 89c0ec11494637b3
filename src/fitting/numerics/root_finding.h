// Brackets a zero of a function of one variable, and closes in on it.
#pragma once

#include <optional>

#include "fitting/numerics/bounded_vector.h"
#include "fitting/numerics/sample.h"

namespace ostrabel::fitting {

/// `start` may lie on either side of `end`.
struct Interval {
  double start = 0;
  double end = 0;
};

struct Root {
  double x = 0;
  bool converged = true;
};

inline constexpr int kMaxScanSteps = 10;

/// How far beyond its end an interval is widened, in units of its width.
inline constexpr double kWideningFactor = 1.6;

/// Tests of sign without the product, which may underflow. 0 has neither sign.
[[nodiscard]] constexpr bool SameSign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }
[[nodiscard]] constexpr bool OppositeSigns(double a, double b) { return SameSign(a, -b); }

/// Those of the equal steps through `range` over which f changes sign or touches 0, in scan order.
[[nodiscard]] BoundedVector<Interval, kMaxScanSteps> ScanBrackets(const RealFunction& f, Interval range,
                                                                  int steps);

/// Widens `range` at the end where f is nearer to 0, until f changes sign over it.
[[nodiscard]] std::optional<Interval> ExpandBracket(const RealFunction& f, Interval range);

/// The zero in `bracket`, to within `tolerance`; nothing if f has the same sign at both ends.
[[nodiscard]] std::optional<Root> BrentRoot(const RealFunction& f, Interval bracket, double tolerance);

}  // namespace ostrabel::fitting
