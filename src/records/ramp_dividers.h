// Turns a wanted timing into the whole-number dividers that the reader accepts.
#pragma once

#include <optional>

namespace ostrabel::records {

/// A power ramp of m x j raw points, each `count` milliseconds long and `step` brighter than the last.
struct RampDividers {
  int m = 0;  ///< 10 to 99: the points of the curve.
  int j = 0;  ///< The raw points in each of them.
  int step = 0;
  int count = 0;

  bool operator==(const RampDividers&) const = default;
};

/// The finest ramp that ends within 5 % of `power` (per cent) and within 1.5 % of `seconds`, if there is one.
[[nodiscard]] std::optional<RampDividers> FindRampDividers(double power, double seconds);

struct ByteFactors {
  int a = 0;
  int b = 0;

  bool operator==(const ByteFactors&) const = default;
};

/// Two bytes whose product is as near to `n` as can be; both 0 when `n` is above 255 x 255.
[[nodiscard]] ByteFactors SplitIntoFactors(int n);

}  // namespace ostrabel::records
