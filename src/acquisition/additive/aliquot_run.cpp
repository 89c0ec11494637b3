/*
 * Turns a run of the program into a data-file record, words it for the operator and works out its
 * net signal. The functions keep no state; what they share is the record, whose irradiation unit
 * and time bases the later steps read. A treatment cut short is kept in the record's own
 * irradiation and preheat fields, and ProvisionalRecord and TreatmentOf must agree on that form,
 * since a resumed run is planned from it.
 */
#include "acquisition/additive/aliquot_run.h"

#include <fmt/core.h>

#include "acquisition/osl/osl_settings.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

using records::AliquotRecord;

// A unit without "min" in it, an empty one included, counts as seconds.
int SecondsPerTimeUnit(const AliquotRecord& record) {
  return records::Contains(record.irradiation.unit, "min") ? 60 : 1;
}

std::string LightSourceText(const records::OslParameterBlock& block, int source) {
  // Answered before the lookup, so the infrared source never indexes the block's filter tables.
  if (source == records::kInfraredSource) return "IR LEDS ";
  return fmt::format("{}+-{}", block.wavelength.at(source), block.bandwidth.at(source));
}

}  // namespace

// The record comes in as the previous one, and whatever is not assigned here carries over from it.
AliquotRecord BuildAliquotRecord(AliquotRecord record, const records::BatchRecord& run, int disk,
                                 const records::OslParameterBlock& block) {
  record.point_count = record.max_points = 1;
  record.point_spacing = records::kPointSpacing;
  record.single_aliquot = true;
  record.disk = disk;
  record.bleached_before_irradiation = run.bleach_before_irradiation;
  record.measurement = run.measurement;
  record.natural = run.natural;
  record.remark = run.remark;
  record.values = {};

  const char type = run.irradiation_type;
  // 'A' and 'G' keep their letter, while 'B', 'H', 'L' and 'X' are all stored as 'B'. With any
  // other letter the kind of the previous record stays.
  if (records::Contains("ABGHLX", type)) record.dose_kind = type == 'A' || type == 'G' ? type : 'B';
  // A negative figure records a treatment that an earlier run of the aliquot gave. It is stored as it
  // stands, so that the file tells it from one given before this shine.
  record.irradiation = {run.dose_rate, static_cast<double>(run.irradiation_time), run.irradiation_unit};
  record.irradiation_date = run.irradiation_date;
  record.preheat_temperature = run.preheat_temperature;
  record.preheat_time = run.preheat_time;

  // The record's kind names the light of the method's settings, and the shine uses the program's; a block
  // without a light keeps the program's kind.
  record.set_run_kind(block.has_light_source() ? records::kFirstOslRunKind + block.light_source
                                               : run.run_kind);
  // Taken from the program's kind and not from the record's, so the two differ when the block
  // names another light.
  record.light_source = run.run_kind - records::kFirstOslRunKind;
  record.light_source_text = LightSourceText(block, record.light_source);
  record.power = run.power;
  record.time_bases = run.time_bases;
  // Must follow the copy of the time bases, which would overwrite it.
  record.time_bases.sample_temperature = block.time_bases.sample_temperature;
  return record;
}

// Both texts fill the same column: "depletion" is padded to 20 characters, and a dose of six
// characters makes 11 + 6 + 3 = 20. Each source suffix is therefore three characters long, the
// blank one too.
std::string DescribeAliquotRun(const AliquotRecord& record, char irradiation_type) {
  if (record.irradiation.time <= 0) return fmt::format("{:20}", "depletion");
  const std::string_view source = irradiation_type == 'B'   ? " BX"
                                  : irradiation_type == 'X' ? " BT"
                                  : irradiation_type == 'L' ? " BL"
                                  : irradiation_type == 'H' ? " BH"
                                                            : "   ";
  return "OSL growth " + records::FormatReal(record.irradiation.dose(), records::RealFormat::kWidth6) +
         std::string(source);
}

// After the preheat the whole treatment has been given, so the record stays as it is. Before it,
// 90 seconds of a run in minutes are stored as 1.5, and the zero preheat temperature marks the
// preheat as still to come.
AliquotRecord ProvisionalRecord(AliquotRecord record, const Treatment& given) {
  if (given.preheated) return record;
  record.irradiation.time = static_cast<double>(given.seconds_irradiated) / SecondsPerTimeUnit(record);
  record.preheat_temperature = record.preheat_time = 0;
  return record;
}

Treatment TreatmentOf(const AliquotRecord& provisional, int position) {
  return {
      .position = position,
      .seconds_irradiated = records::Round(provisional.irradiation.time * SecondsPerTimeUnit(provisional)),
      .preheated = provisional.preheat_temperature > 0};
}

double NetSignal(const AliquotRecord& record, double background_rate,
                 const records::SystemParameters& parameters) {
  const double seconds = record.time_bases.TotalSeconds();
  double signal = record.signal();
  if (parameters.dead_time_correction && seconds > 0) {
    // The pulse width is in nanoseconds. A million counts in one second at 100 ns leave a live
    // share of 0.9 and are corrected to about 1,111,111. A share of zero or less has no meaning as
    // a divisor, and the signal then stays uncorrected.
    const double live_share = 1 - signal * parameters.dead_time_pulse_width * 1e-9 / seconds;
    if (live_share > 0) signal /= live_share;
  }
  // The background comes off after the correction, and the result can be negative.
  return signal - background_rate * seconds;
}

}  // namespace ostrabel::acquisition
