// The doses that a dosimeter's glow curve stands for, region by region.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/calibration_record.h"
#include "records/osl_time_bases.h"

namespace ostrabel::processing {

struct Dose {
  double value = 0;
  double error = 0;
};

/// In Gy. The error is that of the line alone, not of the signal. Nothing when the line is flat.
[[nodiscard]] std::optional<Dose> DoseFromCalibrationLine(const records::CalibrationLine& line, double y);

struct RegionDose {
  int number = 0;  ///< The region's place in the calibration.
  records::CalibrationRegion region;
  double integral = 0;
  /// In mGy. Nothing when the region covers no calibrated bin, or one that is flat or saturated.
  std::optional<Dose> dose;
};

/// One entry for each region in use. `curve` has had its background taken off.
[[nodiscard]] std::vector<RegionDose> ComputeRegionDoses(const records::CalibrationRecord& calibration,
                                                         const records::Curve& curve);

/// The report's line for a region, whose number follows `label`.
[[nodiscard]] std::string RegionDoseLine(std::string_view label, const RegionDose& region);

}  // namespace ostrabel::processing
