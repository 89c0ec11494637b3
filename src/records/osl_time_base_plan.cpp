// Planning reckons in whole hundredths of a second, so that a limit on a channel boundary is exactly on it.
#include <algorithm>
#include <numeric>

#include "records/numbers.h"
#include "records/osl_time_bases.h"

namespace ostrabel::records {
namespace {

/// Far beyond what 99 points can cover, and far below what overflows.
constexpr int kLongestTime = 1'000'000;

/// A plan keeps this many points below one second, for the fast start of the shine-down.
constexpr int kShortPoints = 20;

struct Times {
  int luminescence_start;
  int luminescence_end;
  int background_start;
  int background_end;
  int total;
};

int Hundredths(double seconds) { return std::clamp(Round(seconds * 100), -kLongestTime, kLongestTime); }

/// Windows of at least 10 ms that follow one another inside the shine.
Times PutInOrder(const ShineWindows& wanted) {
  const int total = Hundredths(wanted.shine_time);
  const auto between = [](double seconds, int low, int high) {
    return std::max(low, std::min(high, Hundredths(seconds)));
  };
  Times times{};
  times.luminescence_start = between(wanted.luminescence.start, 0, total - 2);
  times.luminescence_end = between(wanted.luminescence.end, times.luminescence_start + 1, total - 1);
  times.background_start = between(wanted.background.start, times.luminescence_end, total - 1);
  times.background_end = between(wanted.background.end, times.background_start + 1, total);
  times.total = std::max(total, times.background_end);
  return times;
}

int Covered(const TimeBasePoints& points) {
  return std::inner_product(points.begin(), points.end(), kTimeBaseHundredths.begin(), 0);
}

/// A count comes out negative when the shine is too long.
TimeBasePoints SpreadPoints(const Times& times) {
  const int hundredths = times.luminescence_start % 10 == 0 ? 0 : 10;
  int tens = 0;
  while (Covered({hundredths, kShortPoints - hundredths, kLastPoint - kShortPoints - tens, tens}) <
         times.total)
    ++tens;

  TimeBasePoints points = {hundredths, kLastPoint - hundredths - tens, 0, tens};
  int& tenths = points[1];
  int& seconds = points[2];
  while (Covered(points) < times.total) {
    --tenths;
    ++seconds;
  }
  tenths -= (Covered(points) - times.total) / kTimeBaseHundredths[1];
  return points;
}

/// Moves each limit to the nearest channel boundary behind the limit before it. Returns whether all found
/// one.
bool PlaceWindows(const TimeBasePoints& points, Times& times, WindowChannels& channels) {
  int placed = 0;
  if (times.luminescence_start == 0) {
    channels.luminescence.first = 1;
    ++placed;
  }
  int channel = 0;
  int now = 0;
  for (int base = 0; base < kTimeBaseCount; ++base) {
    const auto snaps = [&](int& limit) {
      if (2 * (limit - now) >= kTimeBaseHundredths[base]) return false;
      limit = now;
      return true;
    };
    for (int point = 0; point < points[base]; ++point) {
      ++channel;
      now += kTimeBaseHundredths[base];
      if (placed == 0 && snaps(times.luminescence_start)) {
        channels.luminescence.first = channel + 1;
        ++placed;
      }
      if (placed == 1 && snaps(times.luminescence_end)) {
        channels.luminescence.last = channel;
        if (now > times.luminescence_start) ++placed;
      }
      if (placed == 2 && snaps(times.background_start)) {
        channels.background.first = channel + 1;
        ++placed;
      }
      if (placed == 3 && snaps(times.background_end)) {
        channels.background.last = channel;
        if (now > times.background_start) ++placed;
      }
    }
  }
  const bool all_placed = placed == 4;
  if (all_placed && channels.background.last < channel)
    channels.tail = {channels.background.last + 1, channel};
  return all_placed;
}

}  // namespace

OslTimeBasePlan PlanOslTimeBases(const ShineWindows& wanted) {
  Times times = PutInOrder(wanted);
  OslTimeBasePlan plan;
  const TimeBasePoints points = SpreadPoints(times);
  if (std::ranges::min(points) >= 0) {
    plan.points = points;
    times.total = Covered(points);
    plan.ok = PlaceWindows(points, times, plan.channels);
  }
  plan.windows = {.luminescence = {times.luminescence_start / 100.0, times.luminescence_end / 100.0},
                  .background = {times.background_start / 100.0, times.background_end / 100.0},
                  .shine_time = times.total / 100.0};
  return plan;
}

}  // namespace ostrabel::records
