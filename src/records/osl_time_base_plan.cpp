// Planning reckons in seconds, as reals, the way the operator gives the windows. Every channel boundary
// lies on a whole hundredth, and so the limits handed back are rounded to hundredths.
#include <algorithm>
#include <cmath>
#include <optional>

#include "records/numbers.h"
#include "records/osl_time_bases.h"

namespace ostrabel::records {
namespace {

/// Far beyond what 99 points can cover.
constexpr double kLongestTime = 1e6;

/// A plan keeps this many points below one second, for the fast start of the shine-down.
constexpr int kShortPoints = 20;

/// A plan may run past the shine by less than this; one 100 ms point fewer would leave it short.
constexpr double kOvershoot = 0.099;

/// A luminescence window that starts this close to the shine starts on its first channel.
constexpr double kAtTheStart = 0.001;

struct Times {
  double luminescence_start;
  double luminescence_end;
  double background_start;
  double background_end;
  double total;
};

double ToHundredths(double seconds) { return Round(seconds * 100) * 0.01; }

/// As the limits are handed back.
double OnHundredths(double seconds) { return Round(seconds * 100) / 100.0; }

double Covered(const TimeBasePoints& points) {
  double seconds = 0;
  for (int base = 0; base < kTimeBaseCount; ++base) seconds += points[base] * kTimeBaseSeconds[base];
  return seconds;
}

/// Windows of at least 10 ms that follow one another inside the shine.
Times PutInOrder(const ShineWindows& wanted) {
  const double total =
      std::isnan(wanted.shine_time) ? 0 : std::clamp(wanted.shine_time, -kLongestTime, kLongestTime);
  const auto between = [](double seconds, double low, double high) {
    return std::max(low, std::min(high, ToHundredths(seconds)));
  };
  Times times{};
  times.luminescence_start = between(wanted.luminescence.start, 0, total - 0.02);
  times.luminescence_end = between(wanted.luminescence.end, times.luminescence_start + 0.01, total - 0.01);
  times.background_start = between(wanted.background.start, times.luminescence_end, total - 0.01);
  times.background_end = between(wanted.background.end, times.background_start + 0.01, total);
  times.total = std::max(total, times.background_end);
  return times;
}

/// Nothing when the shine is too long: the 100 ms base would have to give more points than it has.
std::optional<TimeBasePoints> SpreadPoints(const Times& times) {
  const int hundredths = Round(times.luminescence_start * 100) % 10 == 0 ? 0 : 10;
  int tens = 0;
  while (tens < kLastPoint && Covered({hundredths, kShortPoints - hundredths,
                                       kLastPoint - kShortPoints - tens, tens}) < times.total)
    ++tens;

  TimeBasePoints points = {hundredths, kLastPoint - hundredths - tens, 0, tens};
  int& tenths = points[1];
  int& seconds = points[2];
  while (Covered(points) < times.total) {
    if (tenths <= 0) return std::nullopt;
    --tenths;
    ++seconds;
  }
  while (Covered(points) - times.total >= kOvershoot) {
    if (tenths <= 0) return std::nullopt;
    --tenths;
  }
  if (tenths < 0) return std::nullopt;
  return points;
}

/// Moves each limit to the nearest channel end behind the limit before it; a limit midway between two ends
/// goes to the earlier one when the reals make it so. Returns whether all four found one.
bool PlaceWindows(const TimeBasePoints& points, Times& times, WindowChannels& channels) {
  bool start_placed = times.luminescence_start < kAtTheStart;
  bool end_placed = false;
  bool background_start_placed = false;
  bool background_end_placed = false;
  if (start_placed) channels.luminescence.first = 1;
  int channel = 0;
  double now = 0;
  double step = 0.001;
  for (int base = 0; base < kTimeBaseCount; ++base) {
    step *= 10;
    const auto reached = [&](double limit) { return limit - now < step / 2; };
    for (int point = 0; point < points[base]; ++point) {
      ++channel;
      now += step;
      if (!start_placed && reached(times.luminescence_start)) {
        channels.luminescence.first = channel + 1;
        times.luminescence_start = now;
        start_placed = true;
      }
      if (start_placed && !end_placed && reached(times.luminescence_end)) {
        channels.luminescence.last = channel;
        times.luminescence_end = now;
        end_placed = times.luminescence_end > times.luminescence_start;
      }
      if (end_placed && !background_start_placed && reached(times.background_start)) {
        channels.background.first = channel + 1;
        times.background_start = now;
        background_start_placed = times.background_start >= times.luminescence_end;
      }
      if (background_start_placed && !background_end_placed && reached(times.background_end)) {
        channels.background.last = channel;
        channels.tail.first = channel + 1;
        times.background_end = now;
        background_end_placed = times.background_end > times.background_start;
      }
      if (background_end_placed && reached(times.total)) {
        channels.tail.last = channel;
        times.total = now;
      }
    }
  }
  if (channels.tail.first > channel) channels.tail = {};
  return start_placed && end_placed && background_start_placed && background_end_placed;
}

}  // namespace

OslTimeBasePlan PlanOslTimeBases(const ShineWindows& wanted) {
  Times times = PutInOrder(wanted);
  OslTimeBasePlan plan;
  if (const std::optional<TimeBasePoints> points = SpreadPoints(times)) {
    plan.points = *points;
    times.total = Covered(*points);
    plan.ok = PlaceWindows(*points, times, plan.channels);
  }
  plan.windows = {
      .luminescence = {OnHundredths(times.luminescence_start), OnHundredths(times.luminescence_end)},
      .background = {OnHundredths(times.background_start), OnHundredths(times.background_end)},
      .shine_time = OnHundredths(times.total)};
  return plan;
}

}  // namespace ostrabel::records
