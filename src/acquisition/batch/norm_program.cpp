/*
 * Builds the normalization program in memory from one template run, which is filled from the
 * system parameters and copied for each valid position, with a background run derived from it
 * where one is due.
 */
#include "acquisition/batch/norm_program.h"

#include "programs/batch/run_settings.h"

namespace ostrabel::acquisition {
namespace {

using records::BatchRecord;

BatchRecord TestDoseRun(const records::SystemParameters& parameters, bool use_last_channel,
                        records::PackedDate today) {
  BatchRecord run{.ramp_rate = parameters.ramp_rate,
                  .preheat_time = parameters.norm_preheat_time,
                  .preheat_temperature = parameters.norm_preheat_temperature,
                  .irradiation_time = parameters.norm_exposure_time,
                  .max_temperature = parameters.ramp_max_temperature,
                  .normalization = true,
                  .measurement = true,
                  .preheat_type = parameters.preheat_kind,
                  .irradiation_date = today,
                  .bleach_filter = "none",
                  .remark = " "};
  programs::SetSource(run, parameters, parameters.norm_beta_position);
  if (parameters.osl_data_mode) {
    programs::SetShine(run, parameters.osl_block);
    if (use_last_channel) AddTenSecondPoint(run);
  }
  return run;
}

// Taken by value, so the caller's run keeps its dose. Ramp rate, maximum temperature and position
// stay as they were, so that the background matches the glow curve it follows.
BatchRecord BackgroundOf(BatchRecord run) {
  run.measurement = false;
  run.irradiation_type = ' ';
  run.irradiation_time = run.preheat_time = run.preheat_temperature = 0;
  return run;
}

}  // namespace

std::vector<BatchRecord> BuildNormProgram(const records::SystemParameters& parameters, bool use_last_channel,
                                          records::PackedDate today) {
  std::vector<BatchRecord> program;
  BatchRecord run = TestDoseRun(parameters, use_last_channel, today);
  // The position norm_position is itself included. With 0 to 2 all valid, glow curves make 4
  // records, or 6 in the repeat mode; shines make 3.
  for (run.position = 0; run.position <= parameters.norm_position; ++run.position) {
    if (!IsValidPosition(parameters.system_type, run.position)) continue;
    // Worked out before the push, because an empty program is what marks the first run.
    const bool with_background = program.empty() || parameters.ramp_mode == records::RampMode::kRepeat;
    program.push_back(run);
    if (!parameters.osl_data_mode && with_background) program.push_back(BackgroundOf(run));
  }
  return program;
}

}  // namespace ostrabel::acquisition
