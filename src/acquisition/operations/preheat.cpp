/*
 * Heats samples either for one step of a program or over a range the operator picks. Both ways run
 * through PreheatAndPrint to PreheatSample, which sends the whole preheat as one command and waits
 * for its end. Both also note the purge flag before heating and finish with EndPreheat, whatever
 * happened in between. An abort travels through station.abort_run, which the watches set and
 * EndPreheat reads.
 */
#include "acquisition/operations/preheat.h"

#include <fmt/core.h>

#include <algorithm>

#include "acquisition/dialogs/run_dialogs.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/take_data_plot.h"
#include "acquisition/operations/lamp.h"
#include "acquisition/operations/moves.h"
#include "acquisition/operations/watches.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;

/// The plate is cooled this far below the temperature of the shine, so that it settles from below.
constexpr int kCoolingMargin = 25;
constexpr int kCoolestWorthWaitingFor = 32;

/// A shine's preheat has a rate of its own, while a treatment run is heated at the rate of its PREHEAT.
int PreheatRateOf(const records::BatchRecord& step) {
  return records::IsOslRun(step) || step.ramp_rate <= 0 ? kPreheatRate : step.ramp_rate;
}

bool PurgeIsOn(const Station& station) { return station.status().Has(reader::StatusFlag::kPurge); }

bool PreheatAndPrint(Station& station, int position, const command::Heating& heating,
                     const reader::Watch& watch) {
  BeginCondensedLine(station, fmt::format("Preheat   Pos {} {}sec at temp {}  {}", position,
                                          heating.hold_time, heating.end_temperature, station.TimeOfDay()));
  // The condensed line is closed on failure as well, only without a time.
  const bool done = PreheatSample(station, heating, command::Spacing::kPlain, watch);
  EndCondensedLine(station, done ? " done  " + station.TimeOfDay() : "");
  return done;
}

// Positions that the carousel lacks are passed over, and a range whose first position lies above
// its last heats nothing and still succeeds.
bool PreheatRange(Station& station, const PreheatSettings& settings) {
  const reader::Watch watch = AbortableWatch(station);
  ShowRunMessage(station, fmt::format("Preheating samples {} through {}", settings.first_position,
                                      settings.last_position));
  for (int position = settings.first_position; position <= settings.last_position; ++position) {
    if (!IsValidPosition(station.system_type(), position)) continue;
    ShowBottomMessage(station, "Hit \"A\" key to abort!      ");
    if (!AdvanceAndWait(station, position, watch)) return false;
    ShowBottomMessage(station, fmt::format("Preheating sample {}   Hit \"A\" key to abort!", position));
    if (!PreheatAndPrint(station, position, settings.heating, watch)) return false;
  }
  return true;
}

}  // namespace

bool PreheatSample(Station& station, const command::Heating& heating, command::Spacing spacing,
                   const reader::Watch& watch) {
  reader::ReaderLink& link = station.link();
  link.SendCommand(command::Preheat(heating, spacing));
  station.panel.preheat_running = true;
  const bool done = WaitForHeatingEnd(link, watch);
  station.panel.preheat_running = false;
  // The reader already holds the complete preheat, so leaving the wait does not stop the heating;
  // that takes a command.
  if (!done) link.SendCommand(command::kStopHeating);
  return done;
}

void EndPreheat(Station& station, bool purge) {
  reader::ReaderLink& link = station.link();
  // Drops lines that were sent before the command below, so that the status waited for is not an
  // old one.
  link.FlushPort();
  link.SendCommand(command::EndPreheat(purge));
  if (!station.abort_run) std::ignore = WaitForStatus(link, AbortableWatch(station));
}

bool PreheatForStep(Station& station) {
  const records::BatchRecord& step = station.step;
  // The plate is to cool to 25 below the sample temperature, but no lower than this floor. A
  // sample temperature of 125 gives 100; one of 50 gives 32 if cool_temperature is 60, and 25 if
  // it is 20.
  const int coolest = std::min(kCoolestWorthWaitingFor, station.parameters().cool_temperature);
  const command::Heating heating{
      .rate = PreheatRateOf(step),
      .end_temperature = step.preheat_temperature,
      .hold_time = std::max(step.preheat_time, 0),
      .low_temperature = std::max(step.time_bases.sample_temperature - kCoolingMargin, coolest)};
  // Noted before the heating, so that EndPreheat can set the purge as it was.
  const bool purge = PurgeIsOn(station);
  station.link().SendCommand(command::kOvenOff);
  RestLampFor(station, step.preheat_time);
  reader::Watch watch = AcquisitionWatch(station);
  // Adds to the watch's own on_line, kept in `show`, so the status panel goes on updating. The
  // reader may still report idle before it starts to heat, so a cooling or idle state counts only
  // once heating has been seen; otherwise the step would be marked preheated with no heat given.
  watch.on_line = [&station, show = watch.on_line, heating_seen = false](bool decoded) mutable {
    show(decoded);
    if (!decoded) return;
    const reader::ReaderState state = station.status().state;
    heating_seen = heating_seen || state == reader::ReaderState::kPreheat || reader::IsRamping(state);
    const bool cooling = state == reader::ReaderState::kPreheatCooling ||
                         state == reader::ReaderState::kCooling || state == reader::ReaderState::kIdle;
    if (heating_seen && cooling) station.step_progress.preheated = true;
  };
  PreheatAndPrint(station, step.position, heating, watch);
  EndPreheat(station, purge);
  // The result comes from abort_run, which the acquisition watch sets before it breaks in, so the
  // value of PreheatAndPrint is not needed.
  return !station.abort_run;
}

bool BatchPreheat(Station& station) {
  reader::ReaderLink& link = station.link();
  link.SendCommand(command::kOvenOff);
  const std::optional<PreheatSettings> settings = BatchPreheatDialog(station);
  ClearTakeDataPlot(station);
  // The position to return to and the purge flag are read from the status next, so a new one is
  // fetched after the dialog.
  reader::FlushAndWait(station.console, link, true);
  const int old_position = station.status().position;
  // The purge stays on only if it was on and either the dialog was declined or the program follows
  // at once.
  const bool purge = PurgeIsOn(station) && (!settings || settings->then_go);

  const bool done = settings && PreheatRange(station, *settings);
  // An abort ends the preheat, and leaves the operator at the panel.
  station.abort_run = false;
  // Reached after a declined dialog or an abort too. abort_run had to be cleared first:
  // AbortableWatch reports it, so the wait for arrival would otherwise break off immediately and
  // EndPreheat would skip its own.
  link.SendCommand(command::UnloadAndJump(old_position));
  ShowBottomMessage(station, fmt::format("Done. Jumping to old position {}", old_position));
  std::ignore = WaitForArrival(link, old_position, AbortableWatch(station));
  EndPreheat(station, purge);
  ShowBottomMessage(station, "");
  ClearTakeDataPlot(station);
  // `done` is false without settings, which guards the dereference. A second abort, during the
  // return move, also keeps the program from starting.
  return done && settings->then_go && !station.abort_run;
}

}  // namespace ostrabel::acquisition
