/*
 * Shows the irradiation date and lets the operator set it. SetIrradiationDate edits the current
 * curve record and copies the result to the aliquot record, so that the two agree.
 * CheckIrradiationDate only sets the file beside the batch program and changes neither.
 */
#include "acquisition/data_file/irradiation_date.h"

#include <fmt/core.h>

#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {
namespace {

using records::PackedDate;

// Only a date that ParseDate accepts ends the loop; anything else is cleared and asked again. With
// row 16 the cleared area is rows 16 to 19, which wipes the menu too, so the caller has to redraw
// it.
PackedDate EnterDate(ui::Console& console, std::string_view occasion, int row) {
  console.CursorOn();
  std::optional<PackedDate> date;
  while (!date) {
    ui::ClearRect(console, {4, row, 70, 4});
    console.GotoXY(4, row);
    console.Write(fmt::format("{} date is ", occasion));
    date = records::ParseDate(ui::ReadLine(console, 20));
  }
  console.CursorOff();
  return *date;
}

}  // namespace

void SetIrradiationDate(Station& station) {
  ui::Console& console = station.console;
  // A reference into the record: a new date takes effect there at once, before Continue.
  PackedDate& date = station.data.current_curve().irradiation_date;
  const ui::Menu menu{.col = 6,
                      .row = 17,
                      .items = {{'C', "Continue"}, {'N', "New date"}, {'T', "Today's date"}},
                      .space_key = 'C'};
  for (char key = ui::kNoKey; key != 'C';) {
    ui::DrawFrame(console, {2, 13, 75, 9}, "SET IRRAD DATE!");
    console.WriteAt("Current irrad date is " + FormatPackedDate(date), 15, 4);
    key = ui::RunMenu(console, menu);
    if (key == 'T') date = station.Today();
    if (key == 'N') date = EnterDate(console, "Irradiation", 16);
  }
  station.data.current_aliquot().irradiation_date = date;
}

void CheckIrradiationDate(Station& station) {
  ui::Console& console = station.console;
  const files::DataFileSet& data = station.data;
  const PackedDate in_file = station.mode.additive() ? data.current_aliquot().irradiation_date
                                                     : data.current_curve().irradiation_date;
  const auto program = station.table.records();
  const auto first_run = std::ranges::find_if(program, records::IsRunRecord);
  // Without a run in the program the file's date stands in, and the two lines agree.
  const PackedDate in_program = first_run == program.end() ? in_file : first_run->irradiation_date;

  ui::DrawFrame(console, {2, 13, 75, 10}, "CHECK IRRAD DATE!");
  console.WriteAt("Irrad date in file is " + FormatPackedDate(in_file), 15, 4);
  console.WriteAt("Irrad date in batch program is " + FormatPackedDate(in_program), 16, 4);
  console.WriteAt("To change irrad date in batch program you have to set irrad date in", 18, 4);
  console.WriteAt("\"Parameters update\" and re-enter whole program.", 19, 4);
  console.WriteAt("Press key or button to continue...", 21, 4);
  console.WaitClickOrKey();
  // Left-over keys must not answer the disk number question that ConfirmFile asks next.
  console.FlushKeys();
}

}  // namespace ostrabel::acquisition
