// One step of a batch program: where a sample sits, how it is treated and how it is measured.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "records/curve_record.h"
#include "records/dates.h"
#include "records/osl_time_bases.h"

namespace ostrabel::records {

/// A shine under a rising light power (MOSL) has this run kind plus its light source.
inline constexpr int kFirstRampedOslRunKind = 40;

inline constexpr char kDataFileMark = '^';
inline constexpr char kPauseMark = '!';
/// The words of the pause at which the operator puts the next batch of disks on the carousel.
inline constexpr std::string_view kLoadBatchRequest = "Load batch #";

/// The first character of the remark, and nothing else, tells runs from data-file and pause records.
///
/// A negative preheat time, preheat temperature or irradiation time records a treatment that an earlier run
/// of the same sample has already given; it is not repeated.
struct BatchRecord {
  static constexpr int kSize = 100;
  static constexpr int kRemarkLength = 25;
  /// The remark of a data-file or pause record may run on over the OSL settings.
  static constexpr int kLongRemarkLength = 41;

  int ramp_rate = 0;     ///< Degrees C per second.
  int preheat_time = 0;  ///< Seconds.
  int preheat_temperature = 0;
  int irradiation_time = 0;  ///< In the time unit of the dose rate.
  int max_temperature = 0;
  int position = 0;
  int run_kind = kTlRunKind;
  bool bleach_before_irradiation = false;
  bool normalization = false;
  bool measurement = false;  ///< False for a background run.
  bool short_shine = false;  ///< Single-aliquot additive; in a data-file record it selects a .SAD file.
  bool natural = false;
  bool prep = false;
  char irradiation_type = ' ';  ///< ' ' none, 'A' alpha, 'G' gamma, or a beta position: 'B', 'X', 'L', 'H'.
  char preheat_type = '\0';     ///< 'W' with cooling, 'S' stage and continue.
  PackedDate irradiation_date{};
  double bleach_time = 0;  ///< Minutes.
  double dose_rate = 0;
  std::string bleach_filter;     ///< Up to 7 characters.
  std::string irradiation_unit;  ///< Up to 7 characters.
  std::string remark;
  OslTimeBaseGroup time_bases;  ///< A ramped shine keeps its PowerRamp here instead.
  int power = 0;                ///< 0 to 255.
  std::string device_text;      ///< Up to 8 characters.

  bool operator==(const BatchRecord&) const = default;
};

/// `bytes` holds a whole record. Texts are cut to their fields, and numbers that are not finite read as 0.
[[nodiscard]] BatchRecord DecodeBatchRecord(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::array<std::uint8_t, BatchRecord::kSize> EncodeBatchRecord(const BatchRecord& record);

[[nodiscard]] inline bool IsDataFileRecord(const BatchRecord& record) {
  return record.remark.starts_with(kDataFileMark);
}
[[nodiscard]] inline bool IsPauseRecord(const BatchRecord& record) {
  return record.remark.starts_with(kPauseMark);
}
/// A pause at which fresh disks go on the carousel.
[[nodiscard]] inline bool IsLoadPause(const BatchRecord& record) {
  return IsPauseRecord(record) && record.remark.substr(1).starts_with(kLoadBatchRequest);
}
[[nodiscard]] inline bool IsRunRecord(const BatchRecord& record) {
  return !IsDataFileRecord(record) && !IsPauseRecord(record);
}

/// What a disk's preparing commands after its last measurement make: a glow to no temperature, which gives
/// the sample its dose, preheat or bleach. Its one point is no curve, so it is the background of no glow.
[[nodiscard]] inline bool IsTreatmentRun(const BatchRecord& run) {
  return IsRunRecord(run) && run.run_kind == kTlRunKind && !run.measurement &&
         run.max_temperature < kPointSpacing;
}

/// Ramped shines count too.
[[nodiscard]] inline bool IsOslRun(const BatchRecord& run) { return run.run_kind >= kFirstOslRunKind; }
[[nodiscard]] inline bool IsRampedOslRun(const BatchRecord& run) {
  return run.run_kind >= kFirstRampedOslRunKind;
}

/// The plan of a ramped shine, which is taken as many raw points and summed into the points of the curve.
struct PowerRamp {
  int raw_points = 0;
  int raw_point_ms = 0;  ///< The length of one raw point.
  int power_step = 0;    ///< What the light gains at each raw point, in 1/4095 of full power.
  int curve_points = 0;

  bool operator==(const PowerRamp&) const = default;
};

[[nodiscard]] PowerRamp PowerRampOf(const BatchRecord& run);
void SetPowerRamp(BatchRecord& run, const PowerRamp& ramp);

/// Ends the shine with a 10 s channel to take the background from. A full curve gives up one shorter channel
/// for it, unless it has a 10 s channel already.
void AddTenSecondPoint(BatchRecord& run);

}  // namespace ostrabel::records
