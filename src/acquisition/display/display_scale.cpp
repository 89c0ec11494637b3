/*
 * Snaps a plot scale to the 1-2-5 series within its limits and steps along it, snapping before
 * each step too.
 */
#include "acquisition/display/display_scale.h"

#include <algorithm>

namespace ostrabel::acquisition {

double NormaliseDisplayScale(double scale) {
  double mantissa = std::clamp(scale, kSmallestDisplayScale, kLargestDisplayScale);
  double decade = 1;
  // 300 ends as mantissa 3 and decade 100, which gives 500.
  for (; mantissa > 10.1; decade *= 10) mantissa /= 10;
  if (mantissa > 6) return 10 * decade;
  if (mantissa > 2.5) return 5 * decade;
  return mantissa < 1.2 ? decade : 2 * decade;
}

double StepDisplayScale(double scale, int step) {
  // Doubled, 1, 2 and 5 fall to 2, 5 and 10; over 2.2 they fall to 0.5, 1 and 2.
  return NormaliseDisplayScale(NormaliseDisplayScale(scale) * (step > 0 ? 2 : 1 / 2.2));
}

}  // namespace ostrabel::acquisition
