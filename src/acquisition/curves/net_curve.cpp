/*
 * Takes the background off a measured curve and corrects the result for dead time, working on
 * copies so that the measured record stays as it is. The order is fixed: background first, then
 * smoothing for a glow curve with a background run, and dead time last. A ramped shine passes
 * through unchanged. Glow curves count their points from 0 and shines their channels from 1, which
 * decides where the loops begin. No state is kept between calls.
 */
#include "acquisition/curves/net_curve.h"

#include <algorithm>
#include <numeric>

#include "processing/curves/curve_operations.h"
#include "records/batch_record.h"

namespace ostrabel::acquisition {
namespace {

using records::Curve;
using records::CurveFilter;
using records::CurveRecord;
using records::SystemParameters;

constexpr int kShortestSmoothed = 5;
// Points 0 to 10 give the level, so a test-dose region must begin at point 11 or later to stay
// clear of them.
constexpr int kLastLevelPoint = 10;
constexpr double kSecondsPerNanosecond = 1e-9;

double SumUpTo(const Curve& curve, int last) {
  return std::accumulate(curve.begin(), curve.begin() + last + 1, 0.0);
}

// Reads one neighbour on each side, or two for the five-point filter, so the caller must keep i
// that far from both ends. The weights add up to the divisor, as in 1 + 2 * 0.78 + 2 * 0.37 = 3.3,
// and a flat curve stays flat.
double SmoothedPoint(const Curve& y, int i, CurveFilter filter) {
  if (filter == CurveFilter::kBoxcar3) return (y[i - 1] + y[i] + y[i + 1]) / 3;
  if (filter == CurveFilter::kGaussian3) return ((y[i - 1] + y[i + 1]) / 2 + y[i]) / 2;
  return (y[i] + 0.78 * (y[i - 1] + y[i + 1]) + 0.37 * (y[i - 2] + y[i + 2])) / 3.3;
}

void CorrectGlowDeadTime(NetCurve& net, double heating_rate, const SystemParameters& parameters) {
  if (!parameters.dead_time_correction) return;
  processing::CorrectDeadTime(net.points, net.last_point,
                              processing::DeadTimeConstant(heating_rate, parameters.dead_time_pulse_width));
}

/// The channels of a shine differ in length, so each has its own constant.
void CorrectShineDeadTime(NetCurve& net, const records::OslTimeBaseGroup& group, double pulse_width_ns) {
  for (int channel = 1; channel <= net.last_point; ++channel) {
    Curve one_point{net.points[channel]};
    // The correction runs on a curve of one point, hence the last index 0. A pulse of 50 ns in a
    // channel of 0.1 s gives a constant of 5e-7.
    processing::CorrectDeadTime(one_point, 0,
                                pulse_width_ns * kSecondsPerNanosecond / group.ChannelSeconds(channel));
    net.points[channel] = one_point.front();
  }
}

}  // namespace

Curve LoadFilteredCurve(const Curve& curve, int last, CurveFilter filter) {
  if (filter < CurveFilter::kBoxcar3 || filter > CurveFilter::kGaussian5 || last < kShortestSmoothed)
    return curve;
  const int reach = filter == CurveFilter::kGaussian5 ? 2 : 1;
  Curve smoothed{};
  for (int i = 0; i <= last; ++i) {
    // The first points stay unsmoothed, and the end reuses the last full window: with last = 99
    // and a reach of 2, points 98 and 99 repeat the smoothed value of point 97.
    smoothed[i] = i < reach ? curve[i] : SmoothedPoint(curve, std::min(i, last - reach), filter);
  }
  // A net curve can sum to zero or less; it is then left unscaled, which also avoids a division by
  // zero.
  if (const double sum = SumUpTo(smoothed, last); sum > 0) {
    const double scale = SumUpTo(curve, last) / sum;
    for (double& point : smoothed) point *= scale;
  }
  return smoothed;
}

NetCurve NetGlowCurve(const CurveRecord& signal, const CurveRecord& background, const Curve& later,
                      const SystemParameters& parameters) {
  NetCurve net{later, std::min(signal.last_point, background.last_point)};
  for (int i = 0; i <= net.last_point; ++i) net.points[i] = signal.points[i] - background.points[i];
  net.points = LoadFilteredCurve(net.points, net.last_point, parameters.curve_filter);
  CorrectGlowDeadTime(net, signal.ramp_rate, parameters);
  return net;
}

NetCurve NetShine(const CurveRecord& signal, double rate, const SystemParameters& parameters) {
  // The record of a ramped shine does not say how long its channels are.
  if (signal.run_kind() >= records::kFirstRampedOslRunKind) return {signal.points, signal.last_point};
  NetCurve net{SubtractOslBackground(signal, rate).values, signal.time_bases.TotalPoints()};
  if (parameters.dead_time_correction) {
    CorrectShineDeadTime(net, signal.time_bases, parameters.dead_time_pulse_width);
  }
  return net;
}

records::Roi TestDosePeakRegion(const SystemParameters& parameters) {
  constexpr int kLastPointBelow200C = 39;
  for (const records::Roi& roi : parameters.osl_block.tl_roi_table) {
    // The first region in use that lies within points 11 to 39 wins; without one, points 14 to 30
    // serve.
    if (roi.in_use() && roi.upper <= kLastPointBelow200C && roi.lower > kLastLevelPoint) return roi;
  }
  return {14, 30};
}

NetCurve LevelledGlowCurve(const CurveRecord& signal, const SystemParameters& parameters) {
  const double level = SumUpTo(signal.points, kLastLevelPoint) / (kLastLevelPoint + 1);
  NetCurve net{{}, signal.last_point};
  for (int i = 0; i <= net.last_point; ++i) net.points[i] = signal.points[i] - level;
  CorrectGlowDeadTime(net, signal.ramp_rate, parameters);
  return net;
}

records::SubtractedRecord ToSubtractedRecord(const NetCurve& net, bool osl) {
  using records::SubtractedRecord;
  SubtractedRecord record{net.points};
  // These slots lie among the curve's own values, so each mark overwrites the point there. A shine
  // keeps its point in the shift slot.
  record.values[SubtractedRecord::kFactorIndex] = SubtractedRecord::kNotNormalized;
  if (!osl) record.values[SubtractedRecord::kShiftIndex] = 0;
  return record;
}

}  // namespace ostrabel::acquisition
