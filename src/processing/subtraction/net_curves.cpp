/*
 * Computes net curves in memory and stores them beside the measured data. SubtractRun takes a
 * measured background off a glow, SubtractOslRun a steady rate off a shine, and both end in
 * Divided, which scales the result and fills the record. EndPointBackground can supply the rate
 * for a shine. StoreNetCurve is the only function here that changes the file or its run table.
 */
#include "processing/subtraction/net_curves.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "processing/curves/curve_operations.h"

namespace ostrabel::processing {
namespace {

using records::Curve;
using records::SubtractedRecord;

constexpr int kBaselinePoints = 20;
constexpr int kFirstHotPoint = 74;

// The divisor used is what gets recorded: -2 is stored as 2, and 0 as 1. A value that is not
// finite leaves its point at zero.
NetCurve Divided(const Curve& curve, int first, int last, double factor) {
  NetCurve net{.record = {}, .last = std::clamp(last, 0, records::kLastPoint)};
  const double divisor = factor == 0 ? 1 : std::abs(factor);
  net.record.values[SubtractedRecord::kFactorIndex] = divisor;
  for (int i = first; i <= net.last; ++i) {
    if (const double value = curve[i] / divisor; std::isfinite(value)) net.record.values[i] = value;
  }
  return net;
}

}  // namespace

NetCurve SubtractRun(const records::CurveRecord& glow, const records::CurveRecord& background,
                     const SubtractionOptions& options) {
  Curve signal = glow.points;
  Curve reheat = background.points;
  const int last = std::min(ShiftCurve(signal, options.shift, glow.last_point),
                            ShiftCurve(reheat, options.shift + background.shift(), background.last_point));
  // The correction applies to counts as measured, so both curves get it before the subtraction.
  // The filter then runs once, over the difference.
  CorrectDeadTime(signal, last, options.dead_time_constant);
  CorrectDeadTime(reheat, last, options.dead_time_constant);
  for (int i = 0; i <= last; ++i) signal[i] -= reheat[i];
  SmoothCurve(signal, 0, last, options.filter);

  NetCurve net = Divided(signal, SubtractedRecord::FirstPoint(false), last, options.factor);
  net.record.values[SubtractedRecord::kShiftIndex] = options.shift;
  net.record.values[SubtractedRecord::kFilterIndex] = static_cast<int>(options.filter);
  return net;
}

NetCurve SubtractOslRun(const records::CurveRecord& shine, double rate, double factor) {
  Curve signal = BuildOslBackgroundCurve(shine.time_bases, rate);
  std::ranges::transform(shine.points, signal, signal.begin(), std::minus());
  return Divided(signal, SubtractedRecord::FirstPoint(true), shine.last_point, factor);
}

// Total counts over total seconds, so that channels of unequal length weigh rightly: 100 counts in
// 1 s and 400 in 10 s give 500 / 11 = 45.5 per second. Channel 0 is left out.
std::optional<double> EndPointBackground(const records::CurveRecord& shine, records::ChannelRange channels) {
  double counts = 0;
  double seconds = 0;
  for (int i = std::max(channels.first, 1); i <= std::min(channels.last, shine.last_point); ++i) {
    counts += shine.points[i];
    seconds += shine.time_bases.ChannelSeconds(i);
  }
  if (seconds == 0) return std::nullopt;
  return counts / seconds;
}

std::optional<double> TemperatureAtLevel(const records::CurveRecord& background, double level,
                                         records::CurveFilter filter) {
  Curve points = background.points;
  const double threshold =
      std::accumulate(points.begin(), points.begin() + kBaselinePoints, 0.0) / kBaselinePoints + level;
  // Smoothing starts one point early because the interpolation reads the point before the
  // crossing. The baseline was averaged from the raw points.
  SmoothCurve(points, kFirstHotPoint - 1, background.last_point, filter);
  for (int i = kFirstHotPoint; i <= background.last_point; ++i) {
    if (points[i] < threshold) continue;
    // A flat curve that is above the level already crosses it at the point before.
    const double rise = points[i] - points[i - 1];
    const double slope = std::abs(rise) < 0.001 ? 1e6 : rise;
    // Linear interpolation: a threshold of 120 between 110 at point 79 and 130 at point 80 gives
    // 79.5, which the point spacing turns into degrees.
    const double temperature = (i - 1 + (threshold - points[i - 1]) / slope) * records::kPointSpacing;
    return std::isfinite(temperature) ? std::optional(temperature) : std::nullopt;
  }
  return std::nullopt;
}

platform::IoCode StoreNetCurve(files::DataFileSet& data, int run, const NetCurve& net) {
  const platform::IoCode code = data.WriteSubtracted(run, net.record);
  // The table takes the new length only after a successful write, so it does not announce a record
  // that failed.
  if (!Failed(code)) data.runs()[run].subtracted_length = net.last;
  return code;
}

}  // namespace ostrabel::processing
