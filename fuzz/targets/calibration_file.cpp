// A dosimeter's .CAL file, applied to a glow curve.
#include <cmath>
#include <numeric>

#include "fuzz/target.h"
#include "platform/files/descriptor.h"
#include "processing/dosimetry/region_doses.h"

namespace ostrabel::fuzz {
namespace {

using records::CalibrationRecord;

void Run(std::string_view input) {
  // Shorter inputs are not decoded; longer ones are passed on whole.
  if (input.size() < CalibrationRecord::kSize) return;
  const auto calibration = records::DecodeCalibrationRecord(platform::BytesOf(input));
  if (!calibration) return;
  const auto saved = EncodeCalibrationRecord(*calibration);
  // The second saving is compared with the first, not with the input: decoding may change what it
  // reads, but the result must then be stable. Comparing bytes also works for NaN, which does not
  // equal itself.
  Check(EncodeCalibrationRecord(records::DecodeCalibrationRecord(saved).value()) == saved,
        "a saved calibration loads as it was");

  records::Curve curve;
  // The bins hold -50, -49 and so on upwards, so regions meet negative counts, zero and positive
  // ones.
  std::iota(curve.begin(), curve.end(), -50.0);
  for (const processing::RegionDose& region : processing::ComputeRegionDoses(*calibration, curve)) {
    // A region without a dose passes. An error that is NaN fails, since NaN >= 0 is false.
    Check(!region.dose || region.dose->error >= 0, "an error is not negative");
    const std::string line = RegionDoseLine("ROI", region);
    Check(line.find("nan") == std::string::npos && line.find("inf") == std::string::npos,
          "a reported dose is a number");
  }
}

Seeds MakeSeeds() {
  CalibrationRecord record{.last_bin = records::kCalibrationBins - 1, .regions = {{{250, 300}, {350, 450}}}};
  record.lines.fill(
      {.saturation = 5000, .slope = 200, .slope_error = 4, .intercept = 8, .intercept_error = 1});
  const std::string linear = TextOf(EncodeCalibrationRecord(record));
  record.logarithmic = true;
  return {linear, TextOf(EncodeCalibrationRecord(record))};
}

}  // namespace

const Target kCalibrationFile = {"calibration_file", Run, MakeSeeds};

}  // namespace ostrabel::fuzz
