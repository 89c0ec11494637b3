/*
 * Ends, destroys, trims and lists the open data file, and keeps the station's memory in step with
 * it. Every way of closing a file goes through EndFileWithEof, which forgets the curves in memory
 * and settles a normalization that was under way. Failures are shown in text mode, so graphics are
 * left before anything is written. The two checks take no answer from the operator: they wait for
 * a key and then close the file.
 */
#include "acquisition/data_file/file_commands.h"

#include <fmt/core.h>

#include <span>

#include "acquisition/data_file/preparation.h"
#include "files/data/list_files.h"
#include "files/data/synopsis.h"
#include "ui/frames.h"
#include "ui/messages.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kQuestionRow = 19;

bool Confirmed(ui::Console& console, int col, std::string_view question) {
  // Any answer other than Y counts as a refusal.
  return ui::NoYesBox(console, col, kQuestionRow, question, true, ' ') == 'Y';
}

/// One line and one tone for each failure. The menu that follows would wipe the report before it could be
/// read.
void ReportFailures(Station& station, std::span<const platform::IoCode> codes, std::string_view routine,
                    std::string_view heading = "I/O error ") {
  if (codes.empty()) return;
  station.graphics.LeaveGraphics();
  station.console.GotoXY(1, 23);
  for (const platform::IoCode code : codes) ui::ReportIoError(station.console, code, routine, heading);
  ui::ShowErrorText(station.console, codes.front());
}

void ReportFailure(Station& station, platform::IoCode code, std::string_view routine) {
  if (Failed(code)) ReportFailures(station, {&code, 1}, routine);
}

}  // namespace

void EndFileWithEof(Station& station) {
  files::DataFileSet& data = station.data;
  if (!data.is_open()) return;
  // Has to be worked out before the file is ended, because it depends on the file still being
  // measured and on its runs. Only a scanning station with at least one run ends it as a grain
  // file.
  const bool holds_grains = station.scanning() && data.measuring() && !data.runs().empty();
  ReportFailure(station, holds_grains ? data.EndAsGrainFile() : data.EndAtLastRun(), "EndFileWithEof");
  station.curves = {};
  // The end of a normalization file is the end of the night, except in the single-aliquot modes, whose next
  // turn goes on in the mode. Either way the next batch gets a normalization of its own.
  if (std::exchange(station.norm_started, false)) {
    station.norm_pending = false;
    if (!station.mode.single_aliquot()) station.abort_take = true;
  }
}

// True means that the caller may go on, either because no file was open or because it has been
// ended; false means only that the operator declined.
bool AskExitWithEof(Station& station, int col, std::string_view question) {
  if (!station.data.is_open()) return true;
  if (!Confirmed(station.console, col, question)) return false;
  station.auto_open_pending = false;
  EndFileWithEof(station);
  PrintLine(station, "Leave file with EOF.");
  if (HasCarousel(station.system_type())) PrintFormFeed(station);
  return true;
}

void DestroyCurrentFile(Station& station, int col, std::string_view routine) {
  if (!station.data.is_open() || !Confirmed(station.console, col, "DESTROY CURRENT FILE?")) return;
  // The pending flags, the curves and the run list all refer to the file, so they are cleared
  // before it goes, whatever the deletion then reports.
  station.norm_started = station.norm_pending = station.auto_open_pending = false;
  station.curves = {};
  station.run_list.Drop();
  // Deleting can fail for more than one file, so a list of codes comes back and each of them is
  // reported.
  ReportFailures(station, station.data.DestroyFiles(), routine,
                 HasCarousel(station.system_type()) ? "I/O error: " : "I/O error ");
}

void RemoveLastCurve(Station& station) {
  files::DataFileSet& data = station.data;
  if (!Confirmed(station.console, 8, "REMOVE LAST CURVE?") || !data.is_open() || data.runs().empty()) return;
  // The index is taken before the removal, since afterwards the last run is a different one.
  const int run = data.runs().last_run_index();
  const platform::IoCode code = data.RemoveLastRun();
  ReportFailure(station, code, "RemoveLastCurve");
  // The run table decides, not the error code: if the run is still there, the list and the curve
  // memory must keep it; if it is gone, they are cleaned up even after a reported error.
  if (data.runs().Holds(run)) return;
  station.run_list.EraseRunListLine(run);

  CurveMemory& memory = station.curves;
  // When the removed run was the background in use, an earlier one has to take its place, or later
  // signals would be subtracted with a run that no longer exists. A removed signal is just
  // forgotten.
  if (memory.glow_background && memory.glow_background->run == run) RestoreLastBackground(station);
  if (memory.last_signal && memory.last_signal->run == run) memory.last_signal.reset();
  ui::PrinterChannel& printer = station.console.printer();
  if (printer.PrinterReady()) printer.PrintLine(fmt::format("RUN{:3} DELETED", run));
}

void CheckWriteError(Station& station) {
  if (!station.data.is_open() || !station.data.io_failed()) return;
  station.graphics.LeaveGraphics();
  station.console.WriteAttrAt(" WRITE ERROR..Hit any key or button to close file ", 24, 1, ui::kReverse);
  // The program must not run on unattended into another file.
  station.parameters().irradiator_in_place = false;
  station.console.WaitClickOrKey();
  EndFileWithEof(station);
}

void CheckCurveMaximum(Station& station) {
  ui::Console& console = station.console;
  // Graphics are left even when the table still has room, so a caller finds the station in text
  // mode either way.
  station.graphics.LeaveGraphics();
  if (!station.data.runs().full()) return;
  const int row = station.parameters().automated_system() ? 24 : 22;
  console.WriteAttrAt(fmt::format(" {:3} CURVE MAXIMUM REACHED! ", records::kMaxRuns), row, 1, ui::kReverse);
  console.WriteAttrAt(" WILL END FILE NOW           Hit key or button", row + 1, 1, ui::kReverse);
  console.WaitClickOrKey();
  // Does nothing without an open file, so the run table would stay full and bring this message up
  // at every check if it were not emptied next.
  EndFileWithEof(station);
  // Curves that were taken without a file are only forgotten.
  station.data.runs() = {};
}

void ShowFileDirectory(Station& station) {
  files::ListFiles(station.workspace(), station.parameters().data_directory,
                   fmt::format("*{}", DataExtension(station.mode.data_kind())));
  station.console.WaitClickOrKey();
}

void StartRunList(Station& station) {
  if (!station.data.is_open()) return station.run_list.Drop();
  // The page is the synopsis screen as it stands before any run is written on it.
  ui::Console& console = station.console;
  // The overlay lasts until the function returns, so the page is handed to the run list while the
  // empty frame is still on it.
  const ui::Overlay overlay(console);
  console.NormalVideo();
  console.ClearScreen();
  ui::DrawFrame(console, {1, 1, 80, 24}, "SYNOPSIS OF " + station.data.name());
  station.run_list.Start(console.text().page(), station.data.runs());
}

void ListFileContents(Station& station) {
  // A page held by the run list is put on the screen as it is, without the file being read; only
  // without one is the synopsis built from the open file. With neither, nothing happens.
  if (station.run_list.held()) {
    station.console.text().page() = station.run_list.page();
    station.console.WaitClickOrKey();
  } else if (station.data.is_open()) {
    files::ShowSynopsisList(station.workspace());
  }
}

}  // namespace ostrabel::acquisition
