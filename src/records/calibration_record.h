// The calibration of a TL dosimeter, as the first record of a .CAL file stores it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "records/bytes.h"

namespace ostrabel::records {

/// Bin i holds the two points of a glow curve at 200 + 10i and 205 + 10i degrees C.
inline constexpr int kCalibrationBins = 30;
inline constexpr int kFirstCalibratedPoint = 40;

/// How one bin answers to dose: y = intercept + slope x dose, with the dose in Gy.
struct CalibrationLine {
  double saturation = 0;  ///< Of the logarithmic form only.
  double slope = 0;
  double slope_error = 0;
  double intercept = 0;
  double intercept_error = 0;
};

/// In degrees C.
struct CalibrationRegion {
  int low = 0;
  int high = 0;

  [[nodiscard]] bool in_use() const { return low > 0; }
};

struct CalibrationRecord {
  static constexpr int kSize = 1246;

  /// Then y is ln(saturation - signal), else the signal itself.
  bool logarithmic = false;
  int first_bin = 0;
  int last_bin = 0;
  std::array<CalibrationRegion, 10> regions{};
  std::array<CalibrationLine, kCalibrationBins> lines{};
};

/// `bytes` holds a whole record. Nothing when it names a bin that there is not.
[[nodiscard]] std::optional<CalibrationRecord> DecodeCalibrationRecord(ByteView bytes);
[[nodiscard]] std::array<std::uint8_t, CalibrationRecord::kSize> EncodeCalibrationRecord(
    const CalibrationRecord& record);

}  // namespace ostrabel::records
