// One short shine of the single-aliquot additive method in a .SAD file, and its net signal in the .SAB file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "records/curve_record.h"

namespace ostrabel::records {

/// Only the first is used.
using AliquotValues = std::array<double, 10>;

/// The file holds its reals in single precision.
struct AliquotRecord {
  static constexpr int kSize = 200;
  static constexpr int kHeaderSize = 160;

  int point_count = 1;
  int point_spacing = kPointSpacing;
  int run_number = 0;
  int disk = 0;
  int run_kind_code = 0;
  int max_points = 1;
  bool bleached_before_irradiation = false;
  bool measurement = false;  ///< False for a background run.
  bool single_aliquot = true;
  bool natural = false;
  char dose_kind = ' ';  ///< 'A', 'B' or 'G'.
  /// The time is in minutes when the unit holds "min", else in seconds. Take data leaves the isotope empty.
  Irradiation irradiation;
  PackedDate irradiation_date{};
  int preheat_temperature = 0;
  int preheat_time = 0;  ///< Seconds.
  int light_source = 0;  ///< 0 to 7, or 8 for the IR LEDs.
  OslTimeBaseGroup time_bases;
  int power = 0;                  ///< 0 to 255.
  std::string light_source_text;  ///< Up to 8 characters.
  std::string remark;             ///< Up to 41 characters.
  AliquotValues values{};

  /// The header as it was read, so that bytes without a meaning survive a rewrite.
  std::array<std::uint8_t, kHeaderSize> carried{};

  [[nodiscard]] int run_kind() const { return run_kind_code / 100; }
  /// Keeps the code's last two digits.
  void set_run_kind(int kind) { run_kind_code = kind * 100 + run_kind_code % 100; }

  /// The counts of the whole shine.
  [[nodiscard]] double signal() const { return values[0]; }
};

/// `bytes` holds a whole record. Numbers that are not finite read as 0.
[[nodiscard]] AliquotRecord DecodeAliquotRecord(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::array<std::uint8_t, AliquotRecord::kSize> EncodeAliquotRecord(const AliquotRecord& record);

struct AliquotSubRecord {
  static constexpr int kSize = 40;

  AliquotValues values{};

  /// With the background taken off.
  [[nodiscard]] double signal() const { return values[0]; }

  bool operator==(const AliquotSubRecord&) const = default;
};

[[nodiscard]] AliquotSubRecord DecodeAliquotSubRecord(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::array<std::uint8_t, AliquotSubRecord::kSize> EncodeAliquotSubRecord(
    const AliquotSubRecord& record);

}  // namespace ostrabel::records
