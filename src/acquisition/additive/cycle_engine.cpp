/*
 * Takes a single-aliquot program from what the data file holds to its end or to the first step
 * that fails. RunSaaCycles reads the stored runs, finds the section they belong to, has the rest
 * planned and hands the cycles to CycleRunner. For each cycle the runner treats the aliquots,
 * cools the plate, lights the lamp and shines, and a false from any step ends everything. The
 * station carries the shared state: abort_run stops the next step, and the table's run index moves
 * on by one with each finished shine.
 */
#include "acquisition/additive/cycle_engine.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "acquisition/additive/run_boxes.h"
#include "acquisition/additive/short_shine.h"
#include "acquisition/additive/treatments.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/operations/irradiation_plan.h"
#include "acquisition/operations/lamp.h"
#include "acquisition/operations/moves.h"
#include "acquisition/osl/osl_background.h"
#include "acquisition/osl/osl_dialogs.h"
#include "reader/operations/switches.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;
using reader::ReaderStatus;
using records::BatchRecord;

/// Each step returns false when the run must stop.
class CycleRunner {
 public:
  CycleRunner(Station& station, const ReadingObserver& observer)
      : station_(station), link_(station.link()), observer_(observer), watch_(RunBoxWatch(station)) {}

  // An empty plan counts as done without waiting for the reader. Otherwise all_of stops at the
  // first cycle that fails, and no later one is begun.
  bool Run(const std::vector<Cycle>& cycles) {
    // An exposure that was aborted may still be running.
    const auto at_rest = [](const ReaderStatus& status) {
      return !status.busy() && !status.IrradiationRunning();
    };
    link_.FlushPort();
    const bool done =
        cycles.empty() ||
        (WaitForStatus(link_, watch_, at_rest) && std::ranges::all_of(cycles, [this](const Cycle& cycle) {
           return Treat(cycle) && CoolPlate() && LightLamp(cycle) && ShinePass(cycle);
         }));
    // A stop can leave the plate held at the temperature of the last shine. After a full run the
    // caller shuts the reader down instead.
    if (!done && holding_temperature_) link_.SendCommand(command::kEndHold);
    return done;
  }

 private:
  // Full run storage is treated as an abort. This is asked before the treatments as well as before
  // each shine, so that no dose is given when its shine could not be stored.
  bool MayGoOn() {
    if (station_.data.runs().full()) station_.abort_run = true;
    return !station_.abort_run;
  }

  void PrintHeading(std::string_view pass) {
    PrintLine(station_);
    PrintLine(station_, std::string(60, '='));
    PrintLine(station_, pass);
  }

  bool Load(const BatchRecord& run) {
    // Set even when the sample is already on the plate, because the lamp is put out on exit in the
    // name of the last step.
    station_.step = run;
    if (on_plate_ == run.position) return true;
    // Noted before the wait is over. If the wait fails, both callers end the run, so a position
    // that was not reached is never relied on.
    on_plate_ = run.position;
    return AdvanceAndWait(station_, run.position, watch_);
  }

  bool Treat(const Cycle& cycle) {
    // Once a cycle has begun to shine, both passes are behind it, and a second irradiation would
    // add to the dose.
    return MayGoOn() && (cycle.shining_began || (IrradiationPass(cycle) && PreheatPass(cycle)));
  }

  bool IrradiationPass(const Cycle& cycle) {
    link_.SendCommand(command::kSampleToPlatterBare);
    // The sample has left the plate, so the next Load must move even if it asks for the same
    // position.
    on_plate_.reset();
    PrintHeading("Irradiation:");
    const bool done = std::ranges::all_of(cycle.exposures, [this](const PlannedExposure& exposure) {
      return SaaIrradiate(station_, exposure);
    });
    // The transfer is ended after an abort too, only with another command. Without exposures there
    // is nothing to end.
    if (!cycle.exposures.empty() && HasTransfer(station_.parameters())) {
      link_.SendCommand(done ? command::kEndTransfer : command::kEndTransferOnAbort);
    }
    return done;
  }

  bool PreheatPass(const Cycle& cycle) {
    const records::SystemParameters& parameters = station_.parameters();
    PrintHeading("Preheat:");
    return std::ranges::all_of(cycle.preheats, [&](const BatchRecord& run) {
      // The lamp would burn unused for the whole preheat. With an idle limit of 60, a preheat of
      // 100 puts it out, while one of exactly 60 leaves it on.
      if (!parameters.lamp_during_preheat && run.preheat_time > parameters.lamp_max_idle_time) {
        PutOutLamp(station_, run, "during preheat");
      }
      if (!Load(run)) return false;
      // From here on the shine's hold no longer counts, so neither CoolPlate nor Run sends an end
      // of hold until another shine has begun.
      holding_temperature_ = false;
      return SaaPreheat(station_, run);
    });
  }

  /// Only takes off the worst of the heat: each shine waits for its own temperature.
  bool CoolPlate() {
    // The reader's byte counts four degrees, so the first limit is generous; the second can always be
    // reached.
    const records::SystemParameters& parameters = station_.parameters();
    // The limit is compared with the raw byte. With a sample temperature of 20 and a cool
    // temperature of 80, it is the greater of 15 and 80 / 4 = 20, which stands for 80 degrees.
    const int limit = std::max(parameters.osl_block.time_bases.sample_temperature - 5,
                               parameters.cool_temperature / reader::kCelsiusPerAnalogUnit);
    const auto cool = [limit](const ReaderStatus& status) {
      return status.Byte(reader::Analog::kTemperature) <= limit;
    };
    if (cool(station_.status())) return true;
    ShowBottomMessage(station_, "Cooling down the heater plate...");
    // The plate would be held at the temperature of the last shine for ever.
    if (std::exchange(holding_temperature_, false)) link_.SendCommand(command::kEndHold);
    link_.SendCommand(command::Cooling(true));
    const bool done = WaitForStatus(link_, watch_, cool);
    // Sent whether the plate has cooled or the wait was broken off, so that the cooling does not
    // run on.
    link_.SendCommand(command::Cooling(false));
    return done;
  }

  // Only a cycle with a shine other than infrared needs the lamp. One that is already on is taken
  // as stable, and the wait is skipped.
  bool LightLamp(const Cycle& cycle) {
    reader::LampPort& lamp = station_.instruments.lamp;
    const bool needed = std::ranges::any_of(
        cycle.shines, [](const BatchRecord& run) { return run.run_kind != records::kInfraredRunKind; });
    if (!needed || !station_.parameters().lamp_power_switch || lamp.LampIsOn()) return true;
    lamp.SetLamp(true);
    ShowBottomMessage(station_, "OSL lamp on - waiting for stabilization...");
    // An abort here leaves the lamp on; RunSaaCycles switches it off on its way out.
    if (!WaitSeconds(link_, station_.parameters().lamp_stabilisation_time, watch_)) return false;
    ShowBottomMessage(station_, "OSL lamp on...");
    return true;
  }

  bool ShinePass(const Cycle& cycle) {
    return std::ranges::all_of(cycle.shines,
                               [&](const BatchRecord& run) { return Shine(run, cycle.number); });
  }

  bool Shine(const BatchRecord& run, int cycle) {
    if (!MayGoOn()) return false;
    // Asked before every shine, but it measures only while the background is unknown, which as a
    // rule means before the first one. The measurement may move the carousel, so the noted
    // position is dropped and Load moves afresh.
    if (!station_.osl_background.known) {
      MeasureOslBackgroundAutomatically(station_);
      on_plate_.reset();
      link_.FlushPort();
    }
    PrintOslRunSettings(station_, run);
    ShowBottomMessage(station_, "Waiting for sample...");
    if (!Load(run)) {
      PutOutLamp(station_, run, "on aborting");
      return false;
    }
    ShowBottomMessage(station_, "Sample OK...");
    // Set before the shine, so that Run ends the hold even if the shine fails halfway.
    holding_temperature_ = true;
    // The mark must be set before the shine, so that ListNewRuns finds just the runs that the
    // shine adds.
    station_.run_list.set_last_listed_run(station_.data.runs().last_run_index());
    if (!MeasureShortShine(station_, run, cycle, observer_)) return false;
    station_.run_list.ListNewRuns(station_.data.runs());
    // Counts finished shines and does not name this run's slot, since shines go by cycle and
    // position, whatever their order in the program.
    ++station_.table.program_run_index;
    // An abort from here on is left to the next step, since this one is done.
    const auto idle = [this] { return station_.status().state == reader::ReaderState::kIdle; };
    std::ignore = WaitUntil(link_, idle, watch_);
    return true;
  }

  Station& station_;
  reader::ReaderLink& link_;
  const ReadingObserver& observer_;
  const reader::Watch watch_;
  /// The carousel may stand at a position while its sample lies on the platter.
  std::optional<int> on_plate_;
  // True from the start of a shine until the hold is ended or a preheat takes over.
  bool holding_temperature_ = false;
};

// A view into the table's own records, valid only as long as they stay in place.
std::span<const BatchRecord> RunsOf(const programs::BatchTable& table, const ProgramSection& section) {
  return table.records().subspan(section.first, section.end - section.first);
}

/// The part of the program that the open file's runs of these aliquots are counted against.
ProgramSection SectionOfFile(Station& station, const StoredProgress& stored) {
  const int slot = station.table.program_run_index;
  ProgramSection section = SectionAround(station.table.records(), slot);
  // One stored run of any aliquot in the section is enough to show that the file was begun.
  const bool begun = std::ranges::any_of(RunsOf(station.table, section), [&](const BatchRecord& run) {
    return IsValidPosition(station.system_type(), run.position) && stored.runs[run.position] > 0;
  });
  // The start is kept in the station because the run index moves on with every shine. If a file is
  // begun at slot 10 and stopped after five shines, the index is 15, but the stored runs must
  // still be counted from 10. A start outside the section or behind the index cannot belong to
  // this file, and the section's own start takes its place.
  int& start = station.cycles_start_slot;
  if (!begun) start = slot;
  if (start < section.first || start > slot) start = section.first;
  section.first = start;
  return section;
}

}  // namespace

void RunSaaCycles(Station& station, const ReadingObserver& observer) {
  programs::BatchTable& table = station.table;
  if (!station.data.is_open()) return StopRunWithMessage(station, "No data file is open.");
  station.auto_open_pending = station.lamp_failure = station.stopped_for_external_dose = false;
  const std::optional<StoredProgress> stored = ReadStoredRuns(station, observer);
  if (!stored) return StopRunWithMessage(station, "The runs in the data file cannot be read.");
  const ProgramSection section = SectionOfFile(station, *stored);
  // Must come before PlanCycles, which indexes the stored runs by position without a check.
  if (const std::string problem = SectionProblem(RunsOf(table, section), station.parameters());
      !problem.empty()) {
    return StopRunWithMessage(station, problem);
  }

  reader::LampPort& lamp = station.instruments.lamp;
  if (station.parameters().lamp_power_switch && !lamp.LampIsOn()) lamp.ResetLampPort();
  // Makes the first shine measure the background anew, even if an earlier run left one.
  if (TakesBackgroundItself(station.parameters())) station.osl_background.known = false;
  const CyclePlan plan = PlanCycles(RunsOf(table, section), *stored);
  // Set before the cycles run, because each shine adds one to it: a start at 10 with five runs
  // done gives 15.
  table.program_run_index = section.first + plan.runs_done;
  if (CycleRunner(station, observer).Run(plan.cycles)) {
    reader::ShutDownReader(station.link(), command::kShutDownAfterCycles);
    // A finished plan sets the abort flag too, so the flag alone does not tell a complete run from
    // a stopped one.
    station.abort_run = true;
    station.stopped_for_external_dose = plan.stops_for_external_dose;
    // If the section ended at a data-file record, more of the program follows and it stays loaded.
    if (table.program_run_index == table.size()) table.program_loaded = false;
  }
  // Reached after success and failure alike.
  PutOutLamp(station, station.step, "on exit");
  SwitchLampOff(station);
}

}  // namespace ostrabel::acquisition
