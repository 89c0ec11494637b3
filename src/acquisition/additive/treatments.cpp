/*
 * Gives an aliquot its irradiation or its preheat and notes in the data file what it has received.
 * Each treatment gets a watch from RunBoxWatch, so the operator can break in. The notes are
 * written as the treatment proceeds, not at its end, so that a run broken off can be resumed
 * without giving a dose or a heating twice. The printed line is begun before the treatment and
 * ended after it, whether it was completed or not.
 */
#include "acquisition/additive/treatments.h"

#include <fmt/core.h>

#include <algorithm>

#include "acquisition/additive/aliquot_run.h"
#include "acquisition/additive/run_boxes.h"
#include "acquisition/additive/stored_runs.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/operations/irradiation.h"
#include "acquisition/operations/moves.h"
#include "acquisition/operations/preheat.h"
#include "reader/operations/carousel.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;

/// A treatment that cannot be noted could be given twice, so the run stops.
void NoteTreatment(Station& station, const records::BatchRecord& run, const Treatment& given) {
  // The provisional record is built like that of a shine, from the current aliquot and the run,
  // with the treatment added to it.
  const records::AliquotRecord record = BuildAliquotRecord(
      station.data.current_aliquot(), run, DiskAt(station, run.position), station.osl_block());
  if (Failed(station.data.WriteProvisional(ProvisionalRecord(record, given)))) station.abort_run = true;
}

void BeginPrintedLine(Station& station, std::string_view text) {
  if (station.printing()) station.console.printer().Print(fmt::format("{}  {}", text, station.TimeOfDay()));
}

void EndPrintedLine(Station& station, bool done) {
  PrintLine(station, done ? " done  " + station.TimeOfDay() : "");
}

}  // namespace

// Gives the part of the planned exposure that is still due. Returns false if the move or the
// exposure was broken off; the seconds sent until then are noted already.
bool SaaIrradiate(Station& station, const PlannedExposure& planned) {
  const records::BatchRecord& run = planned.run;
  const records::SystemParameters& parameters = station.parameters();
  // The lamp is put out only when it would stand idle for longer than allowed. A time of 10 in
  // units of 60 is 600 seconds, which exceeds a limit of 300.
  if (!parameters.lamp_during_irradiation &&
      run.irradiation_time * TimeUnitOf(run) > parameters.lamp_max_idle_time) {
    PutOutLamp(station, run, "during irradiation");
  }
  // The run must have an exposure, as its value is taken without a test.
  Exposure exposure = ExposureOf(run).value();
  // Of 100 seconds with 40 given earlier, 60 are left to give.
  exposure.seconds -= planned.seconds_given;
  BeginPrintedLine(station, fmt::format("Irradiate Pos {} {}sec at elev {}", run.position, exposure.seconds,
                                        static_cast<int>(exposure.elevation)));
  ShowStatusText(station, "Advance (Irrad)");
  ShowBottomMessage(station, ExposureText(exposure, "Irradiating"));

  // Starts from the seconds given earlier, so each note holds the total and not just this
  // session's share: after 40 earlier seconds, a chunk of 30 is noted as 70.
  Treatment given{.position = run.position, .seconds_irradiated = planned.seconds_given};
  const auto note_chunk = [&](const ExposureChunk& chunk) {
    given.seconds_irradiated += chunk.seconds;
    NoteTreatment(station, run, given);
  };
  const bool qx80 = station.system_type() == records::SystemType::kQX80;
  const ExposeOptions options{.after = AfterExposure::kAwaitNextSample,
                              .status_text = "Irrad     sec",
                              .before_remainder = qx80 ? command::kOneSecondCounts : "",
                              .on_chunk_sent = note_chunk};
  const reader::Watch watch = RunBoxWatch(station);
  // The exposure starts only if the carousel has reached the irradiation position.
  const bool done =
      JumpAndWait(station, reader::IrradiationPosition(station.system_type(), run.position), watch) &&
      Expose(station, exposure, options, watch);
  EndPrintedLine(station, done);
  ShowBottomMessage(station, "");
  return done;
}

bool SaaPreheat(Station& station, const records::BatchRecord& run) {
  // A negative hold time counts as 0. The plate cools no further than the higher of the cooling
  // and the sample temperature, so it does not drop below what the shine needs.
  const command::Heating heating{
      .rate = kPreheatRate,
      .end_temperature = run.preheat_temperature,
      .hold_time = std::max(run.preheat_time, 0),
      .low_temperature =
          std::max(station.parameters().cool_temperature, station.osl_block().time_bases.sample_temperature)};
  // Read before the heating begins and handed to EndPreheat afterwards.
  const bool purge = station.status().Has(reader::StatusFlag::kPurge);
  // Keys typed during the irradiation are not meant for the heating, and a button still held is let go first.
  reader::FlushAndWait(station.console, station.link(), false);
  BeginPrintedLine(station, fmt::format("Preheating Pos {} {}sec at temp {}", run.position, heating.hold_time,
                                        heating.end_temperature));

  // The heat has been given once the plate begins to cool, however that is cut short.
  bool heated = false;
  reader::Watch watch = RunBoxWatch(station);
  // The earlier handler is copied into the capture before it is replaced, so the panel display
  // goes on and the new handler does not call itself.
  watch.on_line = [&, show = watch.on_line, ramped = false](bool decoded) mutable {
    show(decoded);
    if (!decoded || heated) return;
    const reader::ReaderState state = station.status().state;
    // The ramp must have been seen first, because an idle state before it would otherwise pass for
    // the end of the heating. The flag stays set from line to line.
    ramped = ramped || reader::IsRamping(state);
    heated = ramped && (state == reader::ReaderState::kCooling || state == reader::ReaderState::kIdle);
    if (heated) NoteTreatment(station, run, {.position = run.position, .preheated = true});
  };
  const bool done = PreheatSample(station, heating, command::Spacing::kWide, watch);
  EndPreheat(station, purge);
  // The printed line follows the heat and the result follows the whole procedure: a break during
  // cooling prints "done" and leaves the preheat noted, but still returns false.
  EndPrintedLine(station, heated);
  return done && !station.abort_run;
}

// Does nothing if the lamp has no power switch or is already off, or for an infrared run.
void PutOutLamp(Station& station, const records::BatchRecord& run, std::string_view occasion) {
  reader::LampPort& lamp = station.instruments.lamp;
  if (!station.parameters().lamp_power_switch || !lamp.LampIsOn() ||
      run.run_kind == records::kInfraredRunKind)
    return;
  ShowBottomMessage(station, fmt::format("OSL lamp off {}...", occasion));
  lamp.SetLamp(false);
}

}  // namespace ostrabel::acquisition
