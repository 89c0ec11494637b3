/*
 * Converts a profile's parameter record between its bytes and SystemParameters. One Layout serves
 * both directions: given a FieldReader it decodes, given a FieldWriter it patches, and the
 * overloaded helpers follow suit for fields that need more than a plain copy. Decoding then puts a
 * few values in order that Layout takes as they come. PlanSarTimeBases works on the decoded
 * parameters and writes the planned windows back into them.
 */
#include "records/system_parameters.h"

#include "records/numbers.h"

namespace ostrabel::records {
namespace {

constexpr double kLongestShine = 99000;

// The stored real stays as long as it still rounds to the whole number: 4.98 is kept for 5, but
// once the value is set to 6, 6 is stored.
double RampRateToStore(int value, double stored) { return Round(stored) == value ? stored : value; }

// The heating rate is a whole number that is stored as a real, which is kept as it stands as well.
void WholeRealField(FieldReader fields, int offset, int& value, double& stored) {
  // Clamped before it is rounded, so that a garbled real cannot exceed the range of an int.
  stored = std::clamp<double>(Load<double>(fields.bytes(), offset), -kMaxInt16, kMaxInt16);
  value = Round(stored);
}
void WholeRealField(FieldWriter fields, int offset, int value, double stored) {
  const double rate = RampRateToStore(value, stored);
  // Written only on a difference, so bytes that already hold this rate are left untouched.
  if (Load<double>(fields.bytes(), offset) != rate) fields.R64(offset, rate);
}

// Stored the other way round: a zero byte reads as true, and any other as false.
void NegatedField(FieldReader fields, int offset, bool& value) { value = fields.bytes()[offset] == 0; }
void NegatedField(FieldWriter fields, int offset, bool value) { fields.Bool(offset, !value); }

// A block has its own decoder, which gets the bytes from `offset` on and is told by `kind` how to
// read them.
void BlockField(FieldReader fields, int offset, OslBlockKind kind, OslParameterBlock& block) {
  block = DecodeOslParameterBlock(fields.At(offset).bytes(), kind);
}
void BlockField(FieldWriter fields, int offset, OslBlockKind kind, const OslParameterBlock& block) {
  PatchOslParameterBlock(fields.At(offset).bytes(), kind, block);
}

// An offset changed here changes reading and writing alike, and records already stored would then
// be misread. Bytes that no line covers, such as 64 to 71, are neither read nor written, so they
// survive a patch.
void Layout(auto fields, auto& p) {
  WholeRealField(fields, 0, p.ramp_rate, p.stored_ramp_rate);
  fields.R64(8, p.gamma_dose_rate);
  fields.R64(16, p.high_beta_dose_rate);
  fields.R64(24, p.low_beta_dose_rate);
  fields.R64(32, p.top_beta_dose_rate);
  fields.R64(40, p.beta_dose_rate);
  fields.R64(48, p.alpha_dose_rate);
  fields.R64(56, p.display_scale);
  fields.Text(72, 7, p.gamma_unit);
  fields.Text(80, 7, p.beta_unit);
  fields.Text(88, 7, p.alpha_unit);
  fields.Text(96, 7, p.gamma_isotope);
  fields.Text(104, 7, p.beta_isotope);
  fields.Text(112, 7, p.alpha_isotope);
  fields.U16(120, p.gamma_calibration_date.bits);
  fields.U16(122, p.beta_calibration_date.bits);
  fields.U16(124, p.alpha_calibration_date.bits);
  fields.R64(126, p.gamma_half_life);
  fields.R64(134, p.beta_half_life);
  fields.R64(142, p.alpha_half_life);
  fields.I16(150, p.irradiator_type);
  fields.Char(152, p.norm_beta_position);
  fields.Char(153, p.preheat_kind);
  fields.Char(154, p.beta_position);
  fields.I16(156, p.norm_preheat_time);
  fields.I16(158, p.norm_preheat_temperature);
  fields.I16(160, p.norm_exposure_time);
  fields.I16(162, p.norm_position);
  fields.I16(164, p.cool_temperature);
  fields.I16(166, p.ramp_max_temperature);
  fields.Text(168, kMaxDataDirectoryLength, p.data_directory);
  fields.Text(226, 31, p.greeting);
  fields.Bool(258, p.will_bleach);
  fields.Bool(260, p.glitch_removal);
  fields.Bool(261, p.has_scanner);
  fields.I16(262, p.run_kind_code);
  fields.I16(264, p.ramp_mode);
  fields.I16(266, p.system_type);
  fields.R64(270, p.grain_threshold);
  fields.I16(284, p.interface_address);
  fields.I16(286, p.tl_integral_low);
  fields.I16(288, p.tl_integral_high);
  fields.I16(290, p.curve_filter);
  BlockField(fields, 292, OslBlockKind::kMultipleAliquot, p.osl_block);
  fields.R64(428, p.dead_time_pulse_width);
  fields.I16(436, p.reserve_count);
  fields.Bool(438, p.irradiator_in_place);
  fields.Bool(440, p.normalize_after_batch);
  fields.Bool(444, p.printer_ibm_charset);
  fields.Bool(446, p.decay_correction);
  fields.Bool(448, p.dead_time_correction);
  NegatedField(fields, 450, p.osl_data_mode);
  BlockField(fields, 452, OslBlockKind::kSingleAliquot, p.saa_block);
  fields.I16(594, p.dose_rate_time_unit);
  fields.Bool(596, p.lamp_power_switch);
  fields.Bool(597, p.purge_during_irradiation);
  fields.Bool(598, p.lamp_during_preheat);
  fields.Bool(599, p.lamp_during_irradiation);
  fields.Bool(600, p.lamp_during_tl);
  // From here on numbers also sit at odd offsets, so the record cannot be mapped onto an aligned
  // struct.
  fields.I16(601, p.lamp_stabilisation_time);
  fields.I16(603, p.lamp_max_idle_time);
  // The same block kind as saa_block at 452, so a change to how that kind is coded affects both.
  BlockField(fields, 605, OslBlockKind::kSingleAliquot, p.sar_block);
  fields.Bool(741, p.quadruple_detector_option);
  fields.Bool(742, p.short_data_enabled);
  fields.R32(751, p.sar_luminescence_window.start);
  fields.R32(755, p.sar_luminescence_window.end);
  fields.R32(759, p.sar_background_window.start);
  fields.R32(763, p.sar_background_window.end);
  fields.R32(767, p.sar_shine_time);
  fields.I16(771, p.test_dose);
  fields.Bool(773, p.batch_data_mode);
  fields.Bool(774, p.test_dose_by_tl);
  fields.Text(775, kMaxProfileNameLength, p.profile_name);
}

}  // namespace

// Makes the same choice as the patch does, so a curve record and the profile get the same rate.
double StoredRampRate(const SystemParameters& parameters) {
  return RampRateToStore(parameters.ramp_rate, parameters.stored_ramp_rate);
}

SystemParameters DecodeParameterRecord(ByteView bytes) {
  SystemParameters parameters;
  Layout(FieldReader(bytes), parameters);
  // Any byte but 'S', a garbled one included, becomes 'W', so decoded parameters hold one of these
  // two letters.
  if (parameters.preheat_kind != 'S') parameters.preheat_kind = 'W';
  // The stored position is overruled by what the system type allows. This has to follow Layout,
  // which reads that type, and the next patch writes the derived position.
  parameters.norm_position = HighestPosition(parameters.system_type);
  // The time is stored with fewer bits than it is held in, so 40.1 comes back as about 40.0999985;
  // rounding to hundredths restores 40.1. The clamp comes first and keeps the product at 9,900,000
  // or less.
  parameters.sar_shine_time = Round(std::clamp(parameters.sar_shine_time, 0.0, kLongestShine) * 100) / 100.0;
  return parameters;
}

void PatchParameterRecord(ByteSpan bytes, const SystemParameters& parameters) {
  // `bytes` must already hold a record, since the gaps between the fields keep what is there.
  Layout(FieldWriter(bytes), parameters);
}

OslTimeBasePlan PlanSarTimeBases(SystemParameters& parameters) {
  const OslTimeBasePlan plan = PlanOslTimeBases(
      {parameters.sar_luminescence_window, parameters.sar_background_window, parameters.sar_shine_time});
  parameters.sar_luminescence_window = plan.windows.luminescence;
  parameters.sar_background_window = plan.windows.background;
  parameters.sar_shine_time = plan.windows.shine_time;
  parameters.sar_block.channels = plan.channels;
  // The windows, shine time and channels are taken over even from a plan that failed, but the time
  // base points only from one that worked. Otherwise the former points stay, so callers need to
  // look at `ok` in the returned plan.
  if (plan.ok) parameters.sar_block.time_bases.points = plan.points;
  return plan;
}

}  // namespace ostrabel::records
