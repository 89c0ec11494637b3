// The radiation sources of a profile, by letter: 'A' alpha, 'G' gamma, and the beta positions 'B' (external),
// 'X' (top), 'L' (low) and 'H' (high).
#pragma once

#include <string>
#include <string_view>

#include "records/curve_record.h"
#include "records/system_parameters.h"

namespace ostrabel::records {

inline constexpr std::string_view kBetaPositions = "BXLH";

struct Source {
  double rate = 0;  ///< On the calibration date.
  std::string unit;
  std::string isotope;
  PackedDate calibration_date;
  double half_life = 0;
};

/// Any other letter has no source: its rate is 0 and its texts are empty.
[[nodiscard]] Source SourceOf(const SystemParameters& parameters, char letter);

/// The source's rate on that day; as calibrated unless the profile corrects for decay.
[[nodiscard]] double DoseRateOn(const SystemParameters& parameters, char letter, PackedDate date);

/// The positions that an irradiator offers: "B", "BX" or "BLH".
[[nodiscard]] std::string_view BetaPositionsOf(IrradiatorType type);

/// The letter after `position` in `positions`, round and round; the first for one that is not among them.
[[nodiscard]] char NextBetaPosition(std::string_view positions, char position);

/// Gives `record` the profile's rates, units and isotopes of alpha, external beta and gamma.
void CopySources(const SystemParameters& parameters, CurveRecord& record);

/// The record from which the first measurement under a profile starts.
[[nodiscard]] CurveRecord NewCurveRecord(const SystemParameters& parameters, PackedDate today);

}  // namespace ostrabel::records
