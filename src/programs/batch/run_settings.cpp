/*
 * Fills in the parts of a batch record that come from the system parameters and the light-source
 * blocks. A run starts from DefaultBatchRecord and may then be given a shine or an irradiation
 * source, each of which overwrites only its own fields.
 */
#include "programs/batch/run_settings.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/numbers.h"
#include "records/sources.h"

namespace ostrabel::programs {

using records::BatchRecord;

BatchRecord DefaultBatchRecord(const records::SystemParameters& parameters,
                               const records::CurveRecord& current) {
  return {.ramp_rate = parameters.ramp_rate,
          .max_temperature = parameters.ramp_max_temperature,
          .position = -1,
          .run_kind = current.run_kind(),
          .bleach_before_irradiation = true,
          .measurement = true,
          .irradiation_date = current.irradiation_date,
          .bleach_filter = "none  ",
          .irradiation_unit = std::string(kNoUnit),
          .remark = " "};
}

// The clamp keeps the result within 0 to 255: 20 per cent gives 51, and 100 or more gives 255.
int PowerByte(double percent) { return records::Round(std::clamp(percent, 0.0, 100.0) * 255 / 100); }

void SetShine(BatchRecord& run, const records::OslParameterBlock& block) {
  SetLightSource(run, block);
  run.time_bases.set_background_rate(block.background_rate());
}

void SetLightSource(BatchRecord& run, const records::OslParameterBlock& block) {
  const int source = block.light_source;
  // Run kinds of shines are numbered on from the first one by light source.
  run.run_kind = records::kFirstOslRunKind + source;
  run.time_bases.points = block.time_bases.points;
  run.time_bases.spare = block.time_bases.spare;
  run.time_bases.sample_temperature = block.time_bases.sample_temperature;
  if (block.has_light_source()) {
    // The block counts power in tenths of a per cent: 200 is 20 per cent and becomes the byte 51.
    // Dividing by 10.0 keeps the fraction.
    run.power = PowerByte(block.power / 10.0);
    run.device_text = source == records::kInfraredSource ? "IRLEDS" : fmt::format("OSL #{}", source);
  } else {
    // Clears what an earlier light source may have left in the run.
    run.power = 0;
    run.device_text.clear();
  }
}

void SetSource(BatchRecord& run, const records::SystemParameters& parameters, char letter) {
  run.irradiation_type = letter;
  // The rate is taken on the run's own irradiation date, so the date must be set before this call.
  run.dose_rate = records::DoseRateOn(parameters, letter, run.irradiation_date);
  run.irradiation_unit = records::SourceOf(parameters, letter).unit;
}

}  // namespace ostrabel::programs
