// The counts at the top of the take-data plot: 1, 2 or 5 times a power of ten, from 100 to 1e9.
#pragma once

namespace ostrabel::acquisition {

inline constexpr double kSmallestDisplayScale = 100;
inline constexpr double kLargestDisplayScale = 1e9;

[[nodiscard]] double NormaliseDisplayScale(double scale);

/// The next larger scale for a positive `step`, else the next smaller.
[[nodiscard]] double StepDisplayScale(double scale, int step);

}  // namespace ostrabel::acquisition
