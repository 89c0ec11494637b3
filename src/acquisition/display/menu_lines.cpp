/*
 * Writes the status lines round a menu straight to the console from the station's present state.
 * Nothing is remembered between calls, so a line is right only as of its last drawing.
 */
#include "acquisition/display/menu_lines.h"

#include <fmt/core.h>

#include "acquisition/program/control_records.h"

namespace ostrabel::acquisition {

void ShowFileLine(Station& station) {
  ui::Console& console = station.console;
  // An open file wins over the program's own naming, and the reverse warning is left for when
  // neither can supply a file.
  if (station.data.is_open()) {
    console.WriteAt("Current file ID is " + station.data.name(), 1, 1);
  } else if (HasCarousel(station.system_type()) && ProgramNamesItsFile(station.table)) {
    console.WriteAt("AUTOMATIC file open from batch program", 1, 1);
  } else {
    console.WriteAttrAt(" FILE NOT OPEN ", 1, 1, ui::kReverse);
  }
}

void ShowPrintMode(Station& station, int col) {
  // The long form writes nothing, so a notice already on the row stays.
  if (station.print_mode == PrintMode::kLongForm) return;
  const bool printing = station.print_mode == PrintMode::kShortForm;
  station.console.WriteAttrAt(printing ? " Short form printing " : " NO printing ", 1, col, ui::kReverse);
}

void ShowLastRunLine(Station& station, int row, int col) {
  // The current curve is the one to be measured next, hence the 1 taken off.
  const records::CurveRecord& next = station.data.current_curve();
  station.console.WriteAt(fmt::format("Last run# ={:3} Current disk# ={:3}", next.run_number - 1, next.disk),
                          row, col);
}

void ShowProgramLine(Station& station, int row) {
  if (station.table.program_loaded) {
    station.console.WriteAt("Program file: " + station.table.program_file_name, row, 50);
  } else {
    station.console.WriteAttrAt(" NO BATCH PROGRAM ", row, 50, ui::kReverse);
  }
}

std::string Abridged(const std::string& text, std::size_t length) {
  // The mark counts towards the length: "ABCDEF" at 4 gives "ABC>".
  return text.size() > length ? text.substr(0, length - 1) + '>' : text;
}

}  // namespace ostrabel::acquisition
