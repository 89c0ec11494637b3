/*
 * Lets the operator edit the header of a stored run on a copy, with the record as first read kept
 * beside it for comparison. Each turn of the loop redraws the screen, takes one key and changes
 * the copy; nothing reaches the file until the update key rewrites the run. Leaving by the exit
 * key drops whatever was changed since the last update.
 */
#include "acquisition/data_file/alter_record.h"

#include <fmt/core.h>

#include "files/pickers/run_pickers.h"
#include "programs/description/run_dialog.h"
#include "programs/description/run_line.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

using records::CurveRecord;

void ShowRunInfo(ui::Console& console, int row, std::string_view title, const CurveRecord& record) {
  console.WriteAt(fmt::format("{} INFO: Run#={:3}   Disk#={:3}", title, record.run_number, record.disk), row,
                  4);
  std::string treatment = DescribeTreatment(record);
  if (record.bleach_time > 0) {
    treatment += fmt::format("  bleach:{:8g} min {} irrad ({})", record.bleach_time,
                             record.bleached_before_irradiation ? "before" : "after", record.bleach_filter);
  }
  // The text starts in column 14, so 66 characters end in column 79 and leave the frame's right
  // edge in column 80 intact.
  console.WriteAt(treatment.substr(0, 66), row + 1, 14);
  console.WriteAt(fmt::format("Doserates A:{:8.4f}   B:{:8.4f}   G:{:8.4f}", record.alpha.rate,
                              record.beta.rate, record.gamma.rate),
                  row + 2, 14);
}

/// Asks until `read` gives a number that is not negative.
auto AskNumber(ui::Console& console, std::string_view question, auto read) {
  // There is no way out without a valid number: an empty result or a negative one clears the row
  // and asks again. Zero is accepted.
  for (;;) {
    ui::ClearRect(console, {2, 19, 78, 1});
    console.GotoXY(10, 19);
    console.Write(question);
    if (const auto number = read(); number && *number >= 0) return *number;
  }
}

double AskDoseRate(ui::Console& console, char radiation) {
  const char* name = radiation == 'A' ? "ALPHA" : radiation == 'B' ? "BETA " : "GAMMA";
  return AskNumber(console, fmt::format("New {} rate = ", name),
                   [&] { return ui::ReadReal(console, ui::Entry::kLine); });
}

char ShowAlterMenu(ui::Console& console, const CurveRecord& stored, const CurveRecord& altered,
                   bool touched) {
  console.ClearScreen();
  ui::DrawFrame(console, {1, 1, 80, 20}, "Alter record");
  ShowRunInfo(console, 3, "OLD", stored);
  // The new values appear once a first choice has been made, whether or not it changed anything.
  if (touched) ShowRunInfo(console, 7, "NEW", altered);
  // The warning only tells the operator that a signal has become a background or the reverse; no
  // subtraction is redone here. It stands in row 21, just below the frame.
  if (altered.measurement != stored.measurement) {
    console.WriteAttrAt(" TYPE CHANGE CAUSING SYNC PROBLEM. MUST RE-SUBTRACT ", 21, 1, ui::kReverse);
  }
  console.WriteAt("ALTER: ", 11, 4);
  return ui::RunMenu(console, {.col = 11,
                               .row = 11,
                               .items = {{'A', "A(lpha rate"},
                                         {'B', "B(eta rate"},
                                         {'G', "G(amma rate"},
                                         {'D', "D(isk number"},
                                         {'R', "R(un info"},
                                         {'U', "U(pdate record"},
                                         {'E', "E(xit without change"}}});
}

int PickRunToAlter(const files::Workspace& workspace) {
  return files::FirstMarked(files::SelectRuns(
      workspace.console, workspace.data.runs(),
      {.title = "SYNOPSIS OF " + workspace.data.name(), .mode = files::PickMode::kSingle, .all_runs = true}));
}

}  // namespace

void AlterRecord(const files::Workspace& workspace, files::ParameterStore& store, RunList* run_list) {
  ui::Console& console = workspace.console;
  files::DataFileSet& data = workspace.data;
  if (!data.is_open() || data.kind() != files::DataKind::kCurves) return;
  const int run = PickRunToAlter(workspace);
  // A negative index means that no run was picked.
  if (run < 0) return;
  const auto stored = data.ReadCurve(run);
  if (!stored) return ui::ShowErrorText(console, stored.code());

  CurveRecord record = *stored;
  // The stored record is not read again after an update, so the old values on the screen stay
  // those from before the first change.
  for (bool touched = false;; touched = true) {
    switch (const char key = ShowAlterMenu(console, *stored, record, touched)) {
      case 'A':
      case 'B':
      case 'G':
        programs::IrradiationOf(record, key).rate = AskDoseRate(console, key);
        break;
      case 'D':
        record.disk =
            AskNumber(console, "New Disk# = ", [&] { return ui::ReadInteger(console, ui::Entry::kLine); });
        break;
      case 'R':
        // The dialog works directly on the copy and its result is ignored, so whatever it entered
        // stays there for a later update.
        std::ignore = programs::EnterRunInfo(console, store, record, programs::RunInfoPurpose::kAlteration);
        break;
      case 'U':
        ui::ShowErrorText(console, data.RewriteCurve(run, record));
        // Comes after the rewrite and takes the entry from the run table, so the list shows what
        // the table holds and not the edited copy.
        if (run_list != nullptr) run_list->ShowRunListLine(run, data.runs()[run]);
        // While a measurement is running on a system that is not automated, one update ends the
        // dialog; otherwise the operator may go on altering.
        if (data.measuring() && !workspace.parameters.automated_system()) return;
        break;
      case 'E':
        return;
    }
  }
}

}  // namespace ostrabel::acquisition
