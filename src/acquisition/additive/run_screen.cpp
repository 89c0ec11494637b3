/*
 * Shows the run screen, fills its table from the stored runs, and then alternates between a wait
 * at the reader panel and the cycles. During the wait the watch on the link calls SaaIdlePoll,
 * which turns keys and clicks into commands for Obey, until Go or abort_run ends it. One observer
 * feeds the table with both the stored runs and the live shines, so the empty table is drawn
 * before the runs are read into it.
 */
#include "acquisition/additive/run_screen.h"

#include <fmt/core.h>

#include <tuple>
#include <utility>

#include "acquisition/additive/cycle_engine.h"
#include "acquisition/additive/run_boxes.h"
#include "acquisition/additive/signal_table.h"
#include "acquisition/dialogs/reader_utilities.h"
#include "acquisition/display/status_texts.h"
#include "acquisition/display/text_status_panel.h"
#include "acquisition/operations/moves.h"
#include "acquisition/operations/run_control.h"
#include "acquisition/operations/watches.h"
#include "acquisition/program/control_records.h"
#include "reader/operations/carousel.h"

namespace ostrabel::acquisition {
namespace {

class RunScreen {
 public:
  explicit RunScreen(Station& station)
      : station_(station),
        console_(station.console),
        table_(console_, station.system_type(), station.data.is_open() ? station.data.name() : "") {}

  void Run() {
    const ReadingObserver observer = [this](const Reading& reading) { table_.ShowSaaRow(reading); };
    console_.FlushKeys();
    console_.mouse().Reset();
    console_.ClearScreen();
    station_.panel.idle_panel_mode = false;
    DrawOslStatusLabels(station_,
                        fmt::format("MORVANEL {}", records::NamesOf(station_.system_type()).capitals));
    table_.DrawSaaTable();
    // Here only the rows that the observer draws count, so the returned progress is dropped. A
    // failure while reading leaves the rows read before it on the screen.
    std::ignore = ReadStoredRuns(station_, observer);

    const NextStep next = TakeControlRecords(station_, false);
    if (next == NextStep::kStop) return;
    if (!reader::RecoverPositionAtStart(console_, station_.link(), AbortableWatch(station_))) {
      return ExitRunControl(station_, true);
    }
    bool at_once = station_.auto_open_pending && station_.data.is_open();
    // The exchange lets only the first pass skip the wait: with a pending open and an open file
    // the cycles start at once, and the panel comes back after them. The wait stands before the
    // test of the next step, so a step other than kRun still gets the panel once, and Go then
    // leaves the loop without starting the cycles.
    while ((std::exchange(at_once, false) || WaitAtPanel()) && next == NextStep::kRun) {
      station_.pause_requested = false;
      ShowRunBox(station_);
      RunSaaCycles(station_, observer);
      if (station_.abort_run || station_.abort_take) return;
      if (station_.lamp_failure) ShowBottomMessage(station_, "ERROR: OSL LIGHT OFF!");
    }
  }

 private:
  /// False when the operator leaves instead of choosing Go.
  bool WaitAtPanel() {
    ShowReaderCommandsPanel(station_);
    ConfineMouseToBox(console_, kReaderCommandKeys);
    console_.FlushKeys();
    station_.link().FlushPort();
    const auto go_or_leave = [this] { return SaaIdlePoll() || station_.abort_run; };
    // The condition given here never holds, so only the watch can end the wait. Go and abort_run
    // both do, which is why abort_run is looked at again below to tell them apart.
    std::ignore = WaitUntil(
        station_.link(), [] { return false; }, PanelWatch(station_, go_or_leave));
    ShowBottomMessage(station_, "");
    return !station_.abort_run;
  }

  /// Carries out the waiting keys and clicks. Returns whether the cycles are to start.
  bool SaaIdlePoll() {
    // Takes events until none is waiting or a command sets abort_run. Go returns at once and
    // leaves later events in the queue.
    while (!station_.abort_run) {
      const std::optional<ui::Event> event = console_.PollEvent();
      if (!event) break;
      const platform::ScanCode scan_code = event->key ? event->key->scan_code : platform::ScanCode::kNone;
      if (scan_code == platform::ScanCode::kPageDown) table_.TurnPage(1);
      if (scan_code == platform::ScanCode::kPageUp) table_.TurnPage(-1);
      if (Obey(CommandKey(*event, kReaderCommandKeys))) return true;
    }
    return false;
  }

  bool Obey(char key) {
    if (key == ui::kBackOutKey) ConsoleFromRun(station_);
    if (key == 'E') ExitRunControl(station_, true);
    if (key == 'G') return true;
    // The switches answer at any time; the carousel and the light wait until a move is over.
    if (ToggleSwitch(station_, key) || station_.panel.occupied()) return false;
    if (key == 'F') station_.link().SendCommand(reader::command::kFirstDisk);
    if (key == 'L') LightCalibration(station_);
    if (key == 'A') {
      // Go while the carousel turns does not cut the move short.
      const auto left = [this] {
        std::ignore = SaaIdlePoll();
        return station_.abort_run;
      };
      std::ignore = AdvanceAndWait(station_, AskAdvancePosition(station_), PanelWatch(station_, left));
    }
    return false;
  }

  Station& station_;
  ui::Console& console_;
  SignalTable table_;
};

}  // namespace

void RunSaaProgram(Station& station) {
  // Run returns from several places, so the mouse is reset here once for all of them.
  RunScreen(station).Run();
  station.console.mouse().Reset();
}

}  // namespace ostrabel::acquisition
