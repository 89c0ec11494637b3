/*
 * Makes a calibration file from simulation: an aliquot is dosed and heated, its light is summed
 * into curve points, and pairs of points become the slope of each bin.
 */
#include "lab_files.h"
#include "records/calibration_record.h"
#include "records/curve_record.h"
#include "simulator/samples/aliquot.h"

namespace ostrabel::starter_lab {
namespace {

constexpr double kCalibrationDose = 10;  // Gy
constexpr double kHeatingRate = 5;       // C/s
constexpr double kRelativeSlopeError = 0.02;
constexpr double kInterceptError = 5;

records::Curve GlowOfSimulatedQuartz() {
  simulator::Aliquot aliquot(1, kCalibrationDose);
  records::Curve glow{};
  for (int celsius = 1; celsius <= records::kLastPoint * records::kPointSpacing; ++celsius) {
    // Each step heats by one degree in 1/5 = 0.2 s, taken at the middle of the degree. Rounding up
    // puts degrees 1 to kPointSpacing into point 1, so point 0 stays zero.
    const int point = (celsius + records::kPointSpacing - 1) / records::kPointSpacing;
    glow[point] += aliquot.Heat(celsius - 0.5, 1 / kHeatingRate);
  }
  return glow;
}

}  // namespace

Bytes SampleCalibrationFile() {
  records::CalibrationRecord calibration{.last_bin = 17, .regions = {{{200, 240}, {300, 360}}}};
  const records::Curve glow = GlowOfSimulatedQuartz();
  // last_bin is inclusive, which makes 18 bins. Bin 17 averages the points 34 and 35 after the
  // first calibrated one; dividing by the dose gives counts per Gy.
  for (int bin = 0; bin <= calibration.last_bin; ++bin) {
    const int point = records::kFirstCalibratedPoint + 2 * bin;
    const double slope = (glow[point] + glow[point + 1]) / 2 / kCalibrationDose;
    calibration.lines[bin] = {
        .slope = slope, .slope_error = kRelativeSlopeError * slope, .intercept_error = kInterceptError};
  }
  const auto bytes = records::EncodeCalibrationRecord(calibration);
  return {bytes.begin(), bytes.end()};
}

}  // namespace ostrabel::starter_lab
