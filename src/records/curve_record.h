// One measured TL or OSL curve as a .DAT file stores it, and its background-subtracted form in the .SUB file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "records/dates.h"
#include "records/osl_time_bases.h"

namespace ostrabel::records {

/// Degrees C from one point of a glow curve to the next.
inline constexpr int kPointSpacing = 5;

/// The run number of a record that only holds a place for a run to come.
inline constexpr int kReservedRunNumber = -1;

// A run kind is the hundreds of a record's run-kind code.
inline constexpr int kTlRunKind = 0;
inline constexpr int kFirstOslRunKind = 20;  ///< 20 to 27 are the light sources 0 to 7.
inline constexpr int kInfraredRunKind = 28;

/// One radiation source and what it gave to the sample.
struct Irradiation {
  double rate = 0;
  double time = 0;      ///< In the time unit of the rate.
  std::string unit;     ///< Of the rate; up to 7 characters.
  std::string isotope;  ///< Up to 7 characters.

  [[nodiscard]] double dose() const { return time * rate; }
};

struct CurveRecord {
  static constexpr int kSize = 990;
  static constexpr int kHeaderSize = 190;

  int last_point = 0;  ///< Index of the last point measured. Decoding keeps it within -1..99.
  int point_spacing = kPointSpacing;
  int run_number = 0;
  int disk = 0;
  int run_kind_code = 0;
  int max_points = kLastPoint;
  bool bleached_before_irradiation = false;
  bool normalization = false;
  bool measurement = false;   ///< False for a background run.
  bool regenerative = false;  ///< Recorded in a single-aliquot mode.
  bool natural = false;
  double bleach_time = 0;  ///< Minutes.
  double ramp_rate = 0;    ///< TL: degrees C per second. OSL: the light power in per cent.
  Irradiation gamma;
  Irradiation beta;
  Irradiation alpha;
  OslTimeBaseGroup time_bases;  ///< OSL only: a TL record keeps its shift() in the same bytes.
  std::string bleach_filter;    ///< Up to 7 characters.
  PackedDate irradiation_date{};
  std::string remark;  ///< Up to 41 characters.
  Curve points{};

  /// The header as it was read, so that bytes without a meaning survive a rewrite.
  std::array<std::uint8_t, kHeaderSize> carried{};

  [[nodiscard]] int run_kind() const { return run_kind_code / 100; }
  /// Keeps the code's last two digits.
  void set_run_kind(int kind) { run_kind_code = kind * 100 + run_kind_code % 100; }

  /// TL only: the temperature shift of a background curve, in degrees C.
  [[nodiscard]] double shift() const;
  void set_shift(double degrees);
};

/// `bytes` holds a whole record. Numbers that are not finite read as 0.
[[nodiscard]] CurveRecord DecodeCurveRecord(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::array<std::uint8_t, CurveRecord::kSize> EncodeCurveRecord(const CurveRecord& record);

/// True for the run kinds 20 to 29. The long OSL kinds, from 40 up, do not count here.
/// A grain's disk number carries the grain in its high byte, counted down from 255, so that a whole disk's
/// high byte is 0.
[[nodiscard]] constexpr int GrainDiskNumber(int disk, int grain) {
  return static_cast<std::int16_t>((0xFF - grain) << 8 | (disk & 0xFF));
}
[[nodiscard]] constexpr bool IsGrainDiskNumber(int disk) { return (disk >> 8 & 0xFF) != 0; }

[[nodiscard]] constexpr bool IsOslCode(int run_kind_code) { return run_kind_code / 1000 == 2; }
[[nodiscard]] inline bool IsOslRecord(const CurveRecord& record) { return IsOslCode(record.run_kind_code); }

/// A treatment run as it is stored: a glow that is no measurement and reached no second point. It is the
/// background of no glow.
[[nodiscard]] inline bool IsTreatmentRecord(const CurveRecord& record) {
  return !record.measurement && record.run_kind() == kTlRunKind && record.last_point < 1;
}

/// The curve starts at values[3] for TL and at values[1] for OSL; what lies before it says how it was made.
struct SubtractedRecord {
  static constexpr int kSize = 800;
  static constexpr int kFactorIndex = 0;
  static constexpr int kShiftIndex = 1;   ///< TL only.
  static constexpr int kFilterIndex = 2;  ///< TL only.
  /// The factor of a curve that no normalization has touched yet.
  static constexpr double kNotNormalized = -1;

  Curve values{};

  /// The index at which the curve starts.
  [[nodiscard]] static constexpr int FirstPoint(bool osl) { return (osl ? kFactorIndex : kFilterIndex) + 1; }

  [[nodiscard]] double factor() const { return values[kFactorIndex]; }
  [[nodiscard]] double shift() const { return values[kShiftIndex]; }
  /// What the curve has been divided by: the factor's magnitude, where 0 stands for 1.
  [[nodiscard]] double divisor() const;
  /// The highest index that holds something; 0 for an empty curve.
  [[nodiscard]] int Length() const;

  bool operator==(const SubtractedRecord&) const = default;
};

[[nodiscard]] SubtractedRecord DecodeSubtractedRecord(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::array<std::uint8_t, SubtractedRecord::kSize> EncodeSubtractedRecord(
    const SubtractedRecord& record);

/// An OSL run less a steady background of `rate` counts per second, over the channels of its own time bases.
/// The factor is kNotNormalized.
[[nodiscard]] SubtractedRecord SubtractOslBackground(const CurveRecord& run, double rate);

struct Peak {
  double height = 0;
  int temperature = 0;  ///< 5 x the point's index, for an OSL channel too.
};

/// The highest point up to `last_point`; of equal ones the last. A glow curve is searched from 200 C up,
/// since the peaks below are not stable enough to date with. All 0 when no point reaches 0.
[[nodiscard]] Peak FindPeak(const Curve& curve, int last_point, bool osl);

}  // namespace ostrabel::records
