#include "records/osl_time_bases.h"

#include <algorithm>
#include <numeric>

#include "records/numbers.h"

namespace ostrabel::records {
namespace {

std::uint8_t ToByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 0xFF)); }

}  // namespace

void OslTimeBaseGroup::set_background_rate(double counts_per_second) {
  background_tenths = std::clamp(Round(counts_per_second * 10), 0, kMaxInt16);
}

void OslTimeBaseGroup::set_curve_background_rate(double counts_per_second) {
  background_tenths = std::clamp(Round(counts_per_second * 10), 0, kMaxBackgroundTenths);
}

TimeBasePoints OslTimeBaseGroup::ClampedPoints() const {
  TimeBasePoints clamped = points;
  int room = kLastPoint;
  for (int& count : clamped) {
    count = std::clamp(count, 0, room);
    room -= count;
  }
  return clamped;
}

int OslTimeBaseGroup::TotalPoints() const {
  const TimeBasePoints clamped = ClampedPoints();
  return std::accumulate(clamped.begin(), clamped.end(), 0);
}

double OslTimeBaseGroup::RecordedSeconds() const {
  return std::inner_product(points.begin(), points.end(), kTimeBaseHundredths.begin(), 0) / 100.0;
}

double OslTimeBaseGroup::TotalSeconds() const { return ChannelEndSeconds(kLastPoint); }

double OslTimeBaseGroup::ChannelSeconds(int channel) const {
  const auto ranges = TimeBaseChannelRanges(*this);
  for (int base = 0; base < kTimeBaseCount; ++base) {
    if (channel >= ranges[base].first && channel <= ranges[base].last) return kTimeBaseSeconds[base];
  }
  return 0;
}

double OslTimeBaseGroup::ChannelEndSeconds(int channel) const {
  const TimeBasePoints clamped = ClampedPoints();
  int hundredths = 0;
  for (int base = 0; base < kTimeBaseCount; ++base) {
    const int count = std::clamp(channel, 0, clamped[base]);
    hundredths += count * kTimeBaseHundredths[base];
    channel -= count;
  }
  return hundredths / 100.0;
}

OslTimeBaseGroup DecodeOslTimeBaseGroup(std::span<const std::uint8_t> bytes) {
  return {.points = {bytes[0], bytes[1], bytes[2], bytes[3]},
          .spare = bytes[4],
          .background_tenths = bytes[5] << 8 | bytes[6],
          .sample_temperature = bytes[7]};
}

std::array<std::uint8_t, OslTimeBaseGroup::kSize> EncodeOslTimeBaseGroup(const OslTimeBaseGroup& group) {
  const int tenths = std::clamp(group.background_tenths, 0, OslTimeBaseGroup::kMaxBackgroundTenths);
  return {ToByte(group.points[0]), ToByte(group.points[1]),
          ToByte(group.points[2]), ToByte(group.points[3]),
          ToByte(group.spare),     ToByte(tenths >> 8),
          ToByte(tenths & 0xFF),   ToByte(group.sample_temperature)};
}

std::array<ChannelRange, kTimeBaseCount> TimeBaseChannelRanges(const OslTimeBaseGroup& group) {
  const TimeBasePoints points = group.ClampedPoints();
  std::array<ChannelRange, kTimeBaseCount> ranges;
  int total = 0;
  for (int base = 0; base < kTimeBaseCount; ++base) {
    ranges[base] = {total + 1, total + points[base]};
    total += points[base];
  }
  return ranges;
}

double SumOfChannels(const Curve& curve, ChannelRange range) {
  double sum = 0;
  for (int i = std::max(range.first, 0); i <= std::min(range.last, kLastPoint); ++i) sum += curve[i];
  return sum;
}

Curve BuildOslBackgroundCurve(const OslTimeBaseGroup& group, double rate) {
  const auto ranges = TimeBaseChannelRanges(group);
  Curve curve{};
  for (int base = 0; base < kTimeBaseCount; ++base) {
    std::fill(curve.begin() + ranges[base].first, curve.begin() + ranges[base].last + 1,
              rate * kTimeBaseSeconds[base]);
  }
  return curve;
}

std::optional<double> MeasuredBackgroundRate(const OslTimeBaseGroup& group, const Curve& curve,
                                             bool use_last_channel) {
  const int last = group.TotalPoints();
  if (last == 0) return std::nullopt;
  if (use_last_channel) return curve[last] / group.ChannelSeconds(last);
  return std::accumulate(curve.begin() + 1, curve.begin() + last + 1, 0.0) / group.TotalSeconds();
}

std::optional<double> StoreMeasuredBackground(OslTimeBaseGroup& group, const Curve& curve,
                                              bool use_last_channel) {
  const std::optional<double> rate = MeasuredBackgroundRate(group, curve, use_last_channel);
  if (rate) group.set_curve_background_rate(*rate);
  return rate;
}

}  // namespace ostrabel::records
