/*
 * Averages the curves of each group in every temperature bin and divides one average by the other,
 * with an error from the spread between the runs. The plateau test divides by the difference of
 * the groups, the fade test by the second group itself. Both groups must hold at least one curve.
 */
#include "processing/ratio_tests/test_ratios.h"

#include <algorithm>
#include <cmath>

namespace ostrabel::processing {
namespace {

using Curves = std::span<const records::SubtractedRecord>;

constexpr double kLeastSignal = 1e-6;
constexpr double kLeastVariance = 1e-10;
constexpr double kLeastPlateauScale = 2;
constexpr double kFadeScale = 1.25;

constexpr int FirstPointOf(int bin) { return BinTemperature(bin) / records::kPointSpacing; }

struct Average {
  double mean = 0;
  double variance = 0;  ///< Between the runs, not of their mean.
};

Average AverageBinOverRuns(Curves curves, int bin) {
  double sum = 0;
  double squares = 0;
  for (const records::SubtractedRecord& curve : curves) {
    const double value = (curve.values[FirstPointOf(bin)] + curve.values[FirstPointOf(bin) + 1]) / 2;
    sum += value;
    squares += value * value;
  }
  const auto count = static_cast<double>(curves.size());
  const double mean = sum / count;
  // Values 2 and 4 give (20 - 2 * 9) / 1 = 2. A single run divides by 1 instead of 0.
  const double variance = (squares - count * mean * mean) / std::max(count - 1, 1.0);
  // Rounding can leave a tiny negative variance, which would spoil the square root in Ratio.
  return {mean, variance < kLeastVariance ? 0 : variance};
}

fitting::Estimate Ratio(const Average& above, const Average& below) {
  if (above.mean <= kLeastSignal || below.mean <= kLeastSignal) return {};
  const double ratio = above.mean / below.mean;
  const double error = ratio * std::sqrt(above.variance / (above.mean * above.mean) +
                                         below.variance / (below.mean * below.mean));
  return std::isfinite(error) ? fitting::Estimate{ratio, error} : fitting::Estimate{};
}

/// 5, 10, 20, 50, 100 and so on.
double PlateauScale(double largest_ratio) {
  const double with_headroom = 1.05 * largest_ratio;
  double scale = 10;
  while (scale < largest_ratio) scale *= 10;
  // From 100, a largest ratio of 15 needs 15.75 and goes by 50 to 20, while 30 needs 31.5 and
  // stops at 50.
  for (const double step : {0.5, 0.4}) {
    if (step * scale > with_headroom) scale *= step;
  }
  return scale;
}

}  // namespace

TestRatios ComputeTestRatios(RatioTest test, Curves first, Curves second, int last_point) {
  // Each bin uses two points: ten points give 5 bins, nine give 4, and a curve that ends before
  // the first bin gives 0.
  TestRatios ratios{.bin_count = std::max((last_point + 1 - FirstPointOf(0)) / 2, 0)};
  double largest = kLeastPlateauScale;
  for (int bin = 0; bin < ratios.bin_count; ++bin) {
    const Average above = AverageBinOverRuns(first, bin);
    Average below = AverageBinOverRuns(second, bin);
    // Means of 4 and 10 give the ratio 4 / 6. The variances add up although the means are
    // subtracted.
    if (test == RatioTest::kPlateau) below = {below.mean - above.mean, below.variance + above.variance};
    ratios.bins[bin] = Ratio(above, below);
    largest = std::max(largest, ratios.bins[bin].value);
  }
  ratios.scale = test == RatioTest::kPlateau ? PlateauScale(largest) : kFadeScale;
  return ratios;
}

}  // namespace ostrabel::processing
