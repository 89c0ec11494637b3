// The channels of an OSL shine-down curve: how many lie on each of the reader's four time bases.
//
// The reader takes the points of the shortest base first. Channels are numbered from 1 in that order;
// channel 0 of a curve is not used.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace ostrabel::records {

inline constexpr int kCurvePoints = 100;
inline constexpr int kLastPoint = kCurvePoints - 1;

/// TL: point i lies at 5 x i degrees C. OSL: point i is channel i.
using Curve = std::array<double, kCurvePoints>;

inline constexpr int kTimeBaseCount = 4;

/// The length of one point on each base.
inline constexpr std::array<double, kTimeBaseCount> kTimeBaseSeconds = {0.01, 0.1, 1.0, 10.0};
inline constexpr std::array<int, kTimeBaseCount> kTimeBaseHundredths = {1, 10, 100, 1000};

/// Points on the 10 ms, 100 ms, 1 s and 10 s bases.
using TimeBasePoints = std::array<int, kTimeBaseCount>;

/// Both ends are included, so a base without points has last = first - 1.
struct ChannelRange {
  int first = 0;
  int last = 0;

  bool operator==(const ChannelRange&) const = default;
};

/// Over as much of the range as lies on the curve.
[[nodiscard]] double SumOfChannels(const Curve& curve, ChannelRange range);

struct OslTimeBaseGroup {
  static constexpr int kSize = 8;

  TimeBasePoints points{};
  int spare = 0;              ///< One byte that travels with the group and means nothing to it.
  int background_tenths = 0;  ///< Tenths of counts per second.
  int sample_temperature = 0;

  /// All that the group's two bytes of background hold.
  static constexpr int kMaxBackgroundTenths = 0xFFFF;

  /// Counts per second.
  [[nodiscard]] double background_rate() const { return background_tenths / 10.0; }
  /// Rounds to tenths, at most 3276.7/s: batch and aliquot records, and the parameter blocks' table of
  /// rates, keep the rate that a group gives them in a signed word.
  void set_background_rate(double counts_per_second);
  /// Rounds to tenths, at most 6553.5/s, all that the group's two bytes hold. A curve record keeps the rate
  /// of its own shine so, and the net curves later made from it take off what was measured.
  void set_curve_background_rate(double counts_per_second);

  /// The length of the whole shine, also of the points that lie beyond channel 99 and were counted all
  /// the same.
  [[nodiscard]] double RecordedSeconds() const;

  // The functions below ignore the points that lie beyond channel 99.

  [[nodiscard]] TimeBasePoints ClampedPoints() const;
  /// Also the last channel.
  [[nodiscard]] int TotalPoints() const;
  [[nodiscard]] double TotalSeconds() const;
  /// 0 for a channel outside the plan.
  [[nodiscard]] double ChannelSeconds(int channel) const;
  /// The time from the start of the shine to the end of `channel`; 0 for channel 0.
  [[nodiscard]] double ChannelEndSeconds(int channel) const;

  bool operator==(const OslTimeBaseGroup&) const = default;
};

/// As stored in curve records and OSL parameter blocks, with the background's high byte first.
[[nodiscard]] OslTimeBaseGroup DecodeOslTimeBaseGroup(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::array<std::uint8_t, OslTimeBaseGroup::kSize> EncodeOslTimeBaseGroup(
    const OslTimeBaseGroup& group);

/// The channels of each base, none above 99.
[[nodiscard]] std::array<ChannelRange, kTimeBaseCount> TimeBaseChannelRanges(const OslTimeBaseGroup& group);

/// The counts that a steady `rate` (per second) puts into each channel; 0 outside the plan.
[[nodiscard]] Curve BuildOslBackgroundCurve(const OslTimeBaseGroup& group, double rate);

/// The count rate of a measured background, over the whole curve or in its last channel alone.
/// Nothing when the group has no points.
[[nodiscard]] std::optional<double> MeasuredBackgroundRate(const OslTimeBaseGroup& group, const Curve& curve,
                                                           bool use_last_channel);

/// Takes that rate into the group of the curve as well.
std::optional<double> StoreMeasuredBackground(OslTimeBaseGroup& group, const Curve& curve,
                                              bool use_last_channel);

/// Seconds from the start of the shine.
struct TimeWindow {
  double start = 0;
  double end = 0;

  bool operator==(const TimeWindow&) const = default;
};

/// What a SAR shine is asked to cover.
struct ShineWindows {
  TimeWindow luminescence;
  TimeWindow background;
  double shine_time = 0;

  bool operator==(const ShineWindows&) const = default;
};

/// The same on channels. A limit that found no channel is 0, and so are both ends of an empty tail.
struct WindowChannels {
  ChannelRange luminescence;
  ChannelRange background;
  ChannelRange tail;  ///< From behind the background window to the end of the shine.

  bool operator==(const WindowChannels&) const = default;
};

struct OslTimeBasePlan {
  /// All four window limits fell on channels. Only then may the points be taken into the parameters.
  bool ok = false;
  TimeBasePoints points{};
  ShineWindows windows;  ///< Put in order and snapped to channel boundaries.
  WindowChannels channels;
};

/// Spreads at most 99 points over the shine, the short ones first. A shine too long for them is not ok.
[[nodiscard]] OslTimeBasePlan PlanOslTimeBases(const ShineWindows& wanted);

}  // namespace ostrabel::records
