/*
 * Turns a subtracted glow curve into one dose per region in use. The curve's points are paired
 * into bins, each bin's signal goes through its own calibration line, and the bin doses are
 * averaged by weight. A single bin without a solution withholds the region's dose, but the
 * integral still covers all its bins. The lines give Gy and the regions mGy.
 */
#include "processing/dosimetry/region_doses.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "records/curve_record.h"
#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

using records::CalibrationRecord;
using records::FormatFixed;
using records::kFirstCalibratedPoint;

constexpr double kGrayPerMilligray = 0.001;
/// Added to a bin's signal, so that a dark bin still has some weight.
constexpr double kWeightFloor = 30;

// Infinities and NaN, as an extremely small slope can produce, count as no dose.
std::optional<Dose> FiniteDose(double value, double error) {
  if (!std::isfinite(value) || !std::isfinite(error)) return std::nullopt;
  return Dose{value, error};
}

double BinSignal(const records::Curve& curve, int bin) {
  const int point = kFirstCalibratedPoint + 2 * bin;
  return (curve[point] + curve[point + 1]) / 2;
}

// A logarithmic calibration is a line through ln(saturation - signal), which does not exist once
// the signal reaches saturation.
std::optional<Dose> ComputeBinDose(const CalibrationRecord& calibration, int bin, double signal) {
  const records::CalibrationLine& line = calibration.lines[bin];
  if (!calibration.logarithmic) return DoseFromCalibrationLine(line, signal);
  if (signal >= line.saturation) return std::nullopt;
  return DoseFromCalibrationLine(line, std::log(line.saturation - signal));
}

// Undoes the pairing of BinSignal: the integer division gives both points of a bin the same
// number.
int BinOfPoint(int point) { return (point - kFirstCalibratedPoint) / 2; }

RegionDose ComputeRegionDose(const CalibrationRecord& calibration, int number, const records::Curve& curve) {
  RegionDose result{number, calibration.regions[number]};
  // The region reaches one point past its upper limit: 250 to 300 C takes in 305 C.
  const int first = std::max(calibration.first_bin, BinOfPoint(result.region.low / records::kPointSpacing));
  const int last =
      std::min(calibration.last_bin, BinOfPoint(result.region.high / records::kPointSpacing + 1));
  bool solved = first <= last;
  double weights = 0;
  Dose sum;
  for (int bin = first; bin <= last; ++bin) {
    const double signal = BinSignal(curve, bin);
    // Twice the mean is the sum of the bin's two points. It is added before the dose is tried, so
    // that an unsolved bin still counts.
    result.integral += 2 * signal;
    const std::optional<Dose> dose = ComputeBinDose(calibration, bin, signal);
    solved = solved && dose;
    if (!solved) continue;
    // Net signals can be negative, hence the absolute value under the root. A signal of 70 weighs
    // sqrt(100) = 10, a signal of 0 about 5.5.
    const double weight = std::sqrt(std::abs(signal) + kWeightFloor);
    weights += weight;
    sum.value += weight * dose->value;
    sum.error += weight * dose->error;
  }
  // Weights made 1000 times smaller make both quotients 1000 times larger, which turns Gy into
  // mGy. The error is a weighted mean too, so it does not shrink as bins are added.
  weights *= kGrayPerMilligray;
  if (solved) result.dose = FiniteDose(sum.value / weights, sum.error / weights);
  return result;
}

}  // namespace

std::optional<Dose> DoseFromCalibrationLine(const records::CalibrationLine& line, double y) {
  if (line.slope == 0) return std::nullopt;
  const double dose = (y - line.intercept) / line.slope;
  // Combines the errors of intercept and slope as independent ones. With a slope of 2, an
  // intercept error of 3, a dose of 4 and a slope error of 1 it is hypot(3, 4) / 2 = 2.5.
  return FiniteDose(dose, std::hypot(line.intercept_error, dose * line.slope_error) / std::abs(line.slope));
}

std::vector<RegionDose> ComputeRegionDoses(const CalibrationRecord& calibration,
                                           const records::Curve& curve) {
  std::vector<RegionDose> doses;
  for (int number = 0; number < std::ssize(calibration.regions); ++number) {
    if (calibration.regions[number].in_use()) doses.push_back(ComputeRegionDose(calibration, number, curve));
  }
  return doses;
}

std::string RegionDoseLine(std::string_view label, const RegionDose& region) {
  const std::string start =
      fmt::format("{}{}:{:4}-{:3}C Integral={}", label, region.number, region.region.low, region.region.high,
                  FormatFixed(region.integral, 12, 1));
  if (!region.dose) return fmt::format("{}{:>15}", start, "no dose");
  return fmt::format("{}{}+/-{}mGy", start, FormatFixed(region.dose->value, 15, 3),
                     FormatFixed(region.dose->error, 6, 3));
}

}  // namespace ostrabel::processing
