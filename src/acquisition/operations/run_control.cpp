/*
 * Turns the operator's keys and clicks into reader commands while no run is measuring.
 * PollRunControl is the centre: WaitForGo calls it while idle, and RunControlWatch calls it again
 * from inside the waits of the work it has started. It is therefore re-entered, and the panel's
 * flags decide what a key may do at that moment. Leaving is signalled through abort_run, which
 * ends the inner waits as well as the outer one.
 */
#include "acquisition/operations/run_control.h"

#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/operations/irradiation.h"
#include "acquisition/operations/moves.h"
#include "acquisition/operations/preheat.h"
#include "acquisition/operations/watches.h"
#include "graphics/graph_input.h"
#include "reader/operations/switches.h"
#include "records/numbers.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kHighestQX40Position = 19;

char CommandOf(Station& station, const ui::Event& event) {
  // An event without a key is taken to be a click and dereferenced as one, so it must hold one of
  // the two.
  const bool backs_out = event.key ? event.key->character == ui::kBackOutKey
                                   : event.click->button == platform::MouseButton::kRight;
  if (backs_out) return ui::kBackOutKey;
  if (event.key && event.key->character == ui::kEscape) return ui::kEscape;
  return BarAnswer(station.graphics, ReaderCommandsBar(station), kReaderCommandKeys, event)
      .value_or(ui::kNoKey);
}

void IrradiateByHand(Station& station) {
  const records::SystemParameters& parameters = station.parameters();
  if (parameters.irradiator_type == records::IrradiatorType::kExternal) return;
  const int unit_seconds = parameters.dose_rate_time_unit > 1 ? 60 : 1;
  // The limit is in units, so in minutes up to 32767 * 60 = 1966020 s can be asked for, which the
  // irradiation then splits into chunks.
  if (const auto exposure = AskIrradiation(station, unit_seconds, records::kMaxInt16)) {
    std::ignore = IrradiateSample(station, *exposure, RunControlWatch(station));
  }
}

/// The commands that set the reader to work. Returns whether the program is to start.
bool StartWork(Station& station, char key) {
  if (key == 'F') station.link().SendCommand(reader::command::kFirstDisk);
  if (key == 'L') LightCalibration(station);
  if (key == 'I') IrradiateByHand(station);
  if (key == 'A')
    std::ignore = AdvanceAndWait(station, AskAdvancePosition(station), RunControlWatch(station));
  // Only B can start the program, and only when its dialog asked for that and nothing was aborted.
  return key == 'B' && BatchPreheat(station);
}

}  // namespace

// PollRunControl tries this before StartWork, so a letter added here would hide the same letter
// there.
bool ToggleSwitch(Station& station, char key) {
  struct Switch {
    char key;
    void (*toggle)(reader::ReaderLink&);
  };
  constexpr Switch kSwitches[] = {{'H', reader::ToggleHighVoltage},
                                  {'C', reader::ToggleCooling},
                                  {'P', reader::TogglePurge},
                                  {'V', reader::ToggleVacuum}};
  const Switch* found = std::ranges::find(kSwitches, key, &Switch::key);
  if (found == std::end(kSwitches)) return false;
  found->toggle(station.link());
  return true;
}

void LightCalibration(Station& station) {
  // The new state is the opposite of the last one reported, and the text below shows it without
  // waiting for the reader to confirm.
  const bool on = !station.status().Has(reader::StatusFlag::kCalibrate);
  station.link().SendCommand(reader::command::CalibrationLight(on));
  DrawStatusText(station, on ? "calib" : "idle");
}

int AskAdvancePosition(Station& station) {
  constexpr std::string_view kQuestion = "Advance to what sample ?= ";
  const records::SystemType type = station.system_type();
  for (;;) {
    int position = -1;
    if (station.graphics.TextModeActive()) {
      ShowBottomMessage(station, kQuestion);
      station.console.GotoXY(19 + static_cast<int>(kQuestion.size()), 25);
      // An entry that is no number becomes -1, which is below the range and so brings the question
      // back.
      position = ui::ReadInteger(station.console, ui::Entry::kKeyed).value_or(-1);
      ShowBottomMessage(station, "");
    } else {
      position = records::Round(GraphInputReal(station.graphics, kQuestion));
    }
    // The carousel's type decides which positions exist; a reader without one takes 0 to 19.
    if (HasCarousel(type) ? IsValidPosition(type, position)
                          : position >= 0 && position <= kHighestQX40Position) {
      return position;
    }
  }
}

void ConsoleFromRun(Station& station) {
  // Graphics are left before the console takes over the screen.
  station.graphics.LeaveGraphics();
  station.instruments.reader_console.RunReaderConsole();
  station.console.CursorOff();
  station.abort_run = true;
}

void ExitRunControl(Station& station, bool back_to_file_record) {
  // The next Go consumes the file's record again, and so opens that file before its first run.
  if (back_to_file_record && std::exchange(station.auto_open_pending, false)) {
    // The exchange has already cleared the flag, so leaving twice cannot step back two records.
    --station.table.program_run_index;
  }
  station.abort_run = true;
}

// Works through the waiting events and returns at the first that starts the program, leaving later
// ones in the queue. False means either that nothing more is waiting or that the operator has
// left; abort_run tells which.
bool PollRunControl(Station& station) {
  while (!station.abort_run) {
    const std::optional<ui::Event> event = station.console.PollEvent();
    if (!event) break;
    const char key = CommandOf(station, *event);
    if (key == ui::kBackOutKey) {
      ConsoleFromRun(station);
    } else if (key == 'E' || (station.panel.advancing && key == ui::kEscape)) {
      // Escape is the way out of a move that the reader never reports done.
      ExitRunControl(station, HasCarousel(station.system_type()));
    } else if (key == 'G') {
      return true;
    } else if (ToggleSwitch(station, key)) {
      // The switches answer at any time.
    } else if (!station.panel.occupied()) {
      // StartWork returns only when its work is over, and meanwhile its watch polls the panel
      // through this same function. The test of occupied() stops a key in that inner call from
      // starting a second job.
      if (StartWork(station, key)) return true;
    } else if (key == 'I' && station.panel.irradiating) {
      // The same key that starts a dose cancels it while it runs. Clearing panel.irradiating there
      // ends the wait from which this call came.
      CancelIrradiation(station);
    }
  }
  return false;
}

reader::Watch RunControlWatch(Station& station) {
  return PanelWatch(station, [&station] {
    // The result is dropped, so a Go pressed during a move or a dose is used up and starts
    // nothing.
    PollRunControl(station);
    return station.abort_run;
  });
}

bool WaitForGo(Station& station) {
  const auto go_or_leave = [&station] { return PollRunControl(station) || station.abort_run; };
  // The condition is never true, so only the watch can end this wait, and its result says nothing.
  // Whether it was Go or an exit is read from abort_run.
  std::ignore = WaitUntil(
      station.link(), [] { return false; }, PanelWatch(station, go_or_leave));
  return !station.abort_run;
}

}  // namespace ostrabel::acquisition
