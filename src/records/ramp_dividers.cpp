/*
 * Finds whole-number dividers by trying the candidates in turn and keeping the best so far. One
 * search fits a power ramp to a level and a duration, the other splits a number into two
 * byte-sized factors.
 */
#include "records/ramp_dividers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "records/numbers.h"

namespace ostrabel::records {
namespace {

constexpr int kLargestByte = 255;
constexpr int kFullPowerLevel = 4095;
constexpr double kLevelsPerPercent = 40.95;
constexpr int kMostRawPoints = 1020;
constexpr int kFewestCurvePoints = 10;
constexpr int kMostCurvePoints = 99;

/// A candidate must have more raw points than the best so far, and not many fewer curve points.
bool RampDividersFit(const RampDividers& candidate, const std::optional<RampDividers>& best) {
  const int best_raw_points = best ? best->m * best->j : 10;
  const int best_m = best ? best->m : 11;
  // Against a best of 50 x 4, a candidate needs more than 200 raw points and an m of at least 47.
  // The bar moves with each new best, so the order of the search affects the result.
  return candidate.m * candidate.j > best_raw_points && candidate.m >= 0.925 * best_m;
}

}  // namespace

std::optional<RampDividers> FindRampDividers(double power, double seconds) {
  const int milliseconds = Round(seconds * 1000);
  const int tolerance = Round(seconds * 0.015 * 1000);
  // For 50 per cent the levels run from 1945 to 2150. The floor of 10 keeps out level 0, which any
  // m would divide.
  const int lowest_level = std::max(Round(power * 0.95 * kLevelsPerPercent), 10);
  const int highest_level = std::min(Round(power * 1.05 * kLevelsPerPercent), kFullPowerLevel);

  std::optional<RampDividers> best;
  for (int level = lowest_level; level <= highest_level; ++level) {
    for (int m = kMostCurvePoints; m >= kFewestCurvePoints; --m) {
      if (level % m != 0) continue;
      for (int j = 1; j <= kMostRawPoints / m; ++j) {
        const int raw_points = m * j;
        if (level % raw_points != 0) continue;
        const RampDividers candidate{m, j, level / raw_points, Round(double(milliseconds) / raw_points)};
        // Rounding to whole milliseconds adds up over the ramp: 1000 ms in 300 points gives 3 ms
        // each, 900 in all, which misses the tolerance of 15.
        const double error = std::abs(double(candidate.count) * raw_points - milliseconds);
        if (error <= tolerance && RampDividersFit(candidate, best)) best = candidate;
      }
    }
  }
  return best;
}

ByteFactors SplitIntoFactors(int n) {
  if (n <= kLargestByte) return {1, n};
  if (n > kLargestByte * kLargestByte) return {0, 0};

  // Adding a half makes this round up, so that n / a fits a byte. Above the square root the pairs
  // would only come back swapped: 1000 tries 4 to 32 and keeps 4 x 250.
  const int lowest = std::min(Round(double(n) / kLargestByte + 0.5), kLargestByte);
  const int highest = std::min(Round(std::sqrt(n) + 0.5), kLargestByte);
  const auto error = [n](const ByteFactors& factors) { return std::abs(n - factors.a * factors.b); };
  ByteFactors best;
  for (int a = lowest; a <= highest; ++a) {
    const ByteFactors candidate{a, Round(double(n) / a)};
    if (error(candidate) < error(best)) best = candidate;
  }
  return best;
}

}  // namespace ostrabel::records
