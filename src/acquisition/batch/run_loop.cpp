/*
 * Alternates between waiting for a start and measuring, until the run or the session is aborted or
 * another data file is due. Each wait shows the idle panel and, for an irradiator that is not in
 * place, offers to give the doses of the runs still to come in one pass. MeasureRun then works
 * through the program and comes back at a pause, a failure or the end. The two halves talk through
 * flags in the station, so the order in which these are cleared and tested matters.
 */
#include "acquisition/batch/run_loop.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "acquisition/batch/sequencer.h"
#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/status_panel.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/operations/irradiation.h"
#include "acquisition/operations/lamp.h"
#include "acquisition/operations/run_control.h"
#include "acquisition/operations/watches.h"
#include "acquisition/program/control_records.h"
#include "graphics/graph_input.h"
#include "reader/operations/carousel.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;

void ShowIdlePanel(Station& station) {
  station.graphics.plot().ClearLeftPanel();
  DrawStatusPanelLabels(station, fmt::format("MORVANEL {}", NamesOf(station.system_type()).capitals));
  ShowReaderCommandsPanel(station);
  station.panel.idle_panel_mode = true;
  ShowReaderStatusPanel(station);
}

// Clears the block that the reader commands take up, so it is meant for a screen on which they are
// showing; ShowIdlePanel brings them back.
void ReplaceReaderCommands(Station& station, const graphics::CommandBar& bar) {
  station.panel.idle_panel_mode = false;
  ClearLegendBlock(station.graphics.plot(), ReaderCommandsBar(station));
  DrawCommandBar(station.graphics, bar);
}

// Looks only at the runs from the present place on, so after a pause the doses of finished runs no
// longer call for a pass.
bool NeedsBatchIrradiation(const Station& station) {
  const auto rest = station.table.records().subspan(station.table.program_run_index);
  return !station.parameters().irradiator_in_place &&
         std::ranges::any_of(rest, [](const records::BatchRecord& run) {
           return HasInternalSource(run) && run.irradiation_time != 0;
         });
}

/// The position from which on the samples are to be irradiated; nothing for none.
std::optional<int> AskFirstIrradiation(Station& station) {
  graphics::Graphics& graphics = station.graphics;
  const graphics::CommandBar bar = CornerCommandBar(graphics.layout(), "BATCH IRRAD",
                                                    {"No Irrad", " ", "Set start", " ", " ", "Continue"});
  ReplaceReaderCommands(station, bar);
  ShowRunMessage(station, "Select Irrad option");
  // The keys stand in the order of the six labels, with $ at the blank ones. "Continue" gives 0,
  // which leaves out no position, and "No Irrad" gives nothing.
  const char key = GraphMenuChoice(graphics, bar, "N$S$$C");
  if (key != 'S') return key == 'C' ? std::optional(0) : std::nullopt;
  for (;;) {
    const int position = records::Round(GraphInputReal(graphics, "Start irrads at what position? "));
    if (position <= HighestPosition(station.system_type())) return position;
  }
}

// Goes through the whole program, not just the rest of it: first_position is what leaves samples
// out. False means that the pass was broken off.
bool IrradiateAll(Station& station, int first_position) {
  reader::ReaderLink& link = station.link();
  const reader::Watch watch = RunControlWatch(station);
  const bool has_irradiator = station.parameters().irradiator_type != records::IrradiatorType::kExternal;
  ShowRunMessage(station, "Doing batch irradiations");
  link.SendCommand(command::kSampleToPlatterBare);
  for (const records::BatchRecord& run : station.table.records()) {
    const std::optional<Exposure> exposure = ExposureOf(run);
    // An external irradiator cannot be driven from here, so all records are passed over. Positions
    // are checked only after this, so a bad one matters only if it would get a dose.
    if (!exposure || !has_irradiator || run.position < first_position) continue;
    if (!IsValidPosition(station.system_type(), run.position)) {
      StopRunWithMessage(station, fmt::format("This reader has no position {}.", run.position));
    }
    if (station.abort_run || !IrradiateSample(station, *exposure, watch)) return false;
  }
  if (HasTransfer(station.parameters())) link.SendCommand(command::kEndTransfer);
  link.SendCommand(command::kFirstDisk);
  ShowRunMessage(station, "REMOVE IRRADIATOR AND CLICK");
  station.console.AlarmWait();
  // The carousel was sent to the first disk before the operator was asked, so it may be there
  // already; measuring must not begin until it is.
  return WaitForArrival(link, 0, watch);
}

/// An irradiator that has to be put on by hand gives all its doses before the first measurement.
bool BatchIrradiationPass(Station& station) {
  if (!station.parameters().lamp_during_irradiation) SwitchLampOff(station);
  ShowRunMessage(station, "Put on irradiator; Click to continue!");
  station.console.AlarmWait();
  const std::optional<int> first_position = AskFirstIrradiation(station);
  ShowIdlePanel(station);
  // Declining the irradiation is no failure: the pass is skipped and the program goes on to its
  // measurements.
  if (first_position) {
    ShowRunMessage(station, "Set up QX50, then \"G\" to Irrad");
    if (!WaitForGo(station)) return false;
    station.panel.batch_irradiation = true;
    const bool done = IrradiateAll(station, *first_position);
    // Reset before the result is looked at, so that a broken pass does not leave the flag set.
    station.panel.batch_irradiation = false;
    if (!done) return false;
  }
  ShowNextStep(station);
  return true;
}

// A requested pause outranks both reasons to go on unasked: a data file newly opened on the
// program's behalf, and a normalization that needs no hand on the irradiator.
bool StartsByItself(const Station& station) {
  return !station.pause_requested && ((station.auto_open_pending && station.data.is_open()) ||
                                      (station.norm_started && station.parameters().irradiator_in_place));
}

bool WaitForStart(Station& station) {
  ShowIdlePanel(station);
  if (NeedsBatchIrradiation(station) && !BatchIrradiationPass(station)) return false;
  // Keys struck during the irradiation pass must not be taken for the Go.
  station.console.FlushKeys();
  return StartsByItself(station) || WaitForGo(station);
}

}  // namespace

void RunBatchProgram(Station& station) {
  station.graphics.EnterGraphics();
  station.console.FlushKeys();
  ShowNextStep(station);
  if (TakeControlRecords(station, false) == NextStep::kStop) return;
  // Drawn again, because the control records just taken may have changed what comes next.
  ShowNextStep(station);
  if (!RecoverPositionAtStart(station.console, station.link(),
                              {.interrupted = AbortableWatch(station).interrupted})) {
    return;
  }

  while (WaitForStart(station) && station.data.is_open()) {
    // Cleared only after the start, since StartsByItself still has to see the pause that ended the
    // last round.
    station.pause_requested = false;
    ShowBottomMessage(station, "");
    ReplaceReaderCommands(station, DataAcquisitionBar(station));
    MeasureRun(station);
    // Comes before the tests below, so the lamp goes off however MeasureRun ended.
    SwitchLampOff(station);
    // MeasureRun clears auto_open_pending on entry, so if it is set here, this round asked for the
    // file. After a pause or a lamp failure the loop goes back to wait for the operator.
    if (station.abort_run || station.abort_take || station.auto_open_pending) return;
    if (station.lamp_failure) ShowBottomMessage(station, "ERROR: OSL LIGHT OFF!");
  }
}

}  // namespace ostrabel::acquisition
