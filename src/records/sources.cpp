/*
 * Looks up the rate, unit, isotope, calibration date and half-life behind a source letter. The
 * dose rate of a day and the source data of a curve record are both built on that lookup, and a
 * new record starts from it. Two small helpers name an irradiator's beta positions and step
 * through them.
 */
#include "records/sources.h"

namespace ostrabel::records {

Source SourceOf(const SystemParameters& parameters, char letter) {
  const SystemParameters& p = parameters;
  // The beta positions differ in their rate alone and share everything else.
  const auto beta = [&](double rate) {
    return Source{rate, p.beta_unit, p.beta_isotope, p.beta_calibration_date, p.beta_half_life};
  };
  switch (letter) {
    case 'A':
      return {p.alpha_dose_rate, p.alpha_unit, p.alpha_isotope, p.alpha_calibration_date, p.alpha_half_life};
    case 'G':
      return {p.gamma_dose_rate, p.gamma_unit, p.gamma_isotope, p.gamma_calibration_date, p.gamma_half_life};
    case 'B':
      return beta(p.beta_dose_rate);
    case 'X':
      return beta(p.top_beta_dose_rate);
    case 'L':
      return beta(p.low_beta_dose_rate);
    case 'H':
      return beta(p.high_beta_dose_rate);
    default:
      return {};
  }
}

double DoseRateOn(const SystemParameters& parameters, char letter, PackedDate date) {
  const Source source = SourceOf(parameters, letter);
  if (!parameters.decay_correction) return source.rate;
  return DecayCorrect(source.rate, source.half_life, source.calibration_date, date);
}

std::string_view BetaPositionsOf(IrradiatorType type) {
  using enum IrradiatorType;
  if (type == kInternal || type == kTransfer) return "BX";
  if (type == kTwoPositions || type == kTransferTwoPositions) return "BLH";
  return "B";
}

char NextBetaPosition(std::string_view positions, char position) {
  const std::size_t index = positions.find(position);
  // In "BLH" the step from H wraps round to B, as (2 + 1) % 3 is 0. `positions` must not be empty.
  return index == std::string_view::npos ? positions.front() : positions[(index + 1) % positions.size()];
}

void CopySources(const SystemParameters& parameters, CurveRecord& record) {
  const auto copy = [&](char letter, Irradiation& irradiation) {
    const Source source = SourceOf(parameters, letter);
    // The whole irradiation is replaced, so its time has to be handed back in. The rate is the
    // calibrated one, without correction for decay.
    irradiation = {source.rate, irradiation.time, source.unit, source.isotope};
  };
  copy('A', record.alpha);
  copy('B', record.beta);
  copy('G', record.gamma);
}

CurveRecord NewCurveRecord(const SystemParameters& parameters, PackedDate today) {
  CurveRecord record;
  CopySources(parameters, record);
  // Takes the stored real, so that a rate of 4.98 shown as 5 enters the record as 4.98.
  record.ramp_rate = StoredRampRate(parameters);
  record.run_kind_code = parameters.run_kind_code;
  record.irradiation_date = today;
  record.remark = " ";
  return record;
}

}  // namespace ostrabel::records
