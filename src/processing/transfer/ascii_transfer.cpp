/*
 * Writes the operator's chosen measurements to a text file. In additive mode this is one dose
 * table; otherwise the operator picks a format, marks disks or runs, and names a destination, and
 * only then are the curves read and laid out in memory. Save is the one place that puts the text
 * on disk, so a failed read leaves an existing destination as it was. Backing out of the format
 * menu or of the destination, or picking nothing, ends the transfer without a message.
 */
#include "processing/transfer/ascii_transfer.h"

#include <fmt/core.h>

#include <algorithm>
#include <sstream>

#include "files/pickers/run_pickers.h"
#include "processing/file_errors.h"
#include "processing/reports/roi_integrals.h"
#include "processing/transfer/ascii_formats.h"
#include "processing/transfer/destination_dialog.h"
#include "records/file_names.h"
#include "ui/frames.h"
#include "ui/line_editor.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::processing {
namespace {

using records::RunSelection;

const AsciiFormat* ChooseAsciiFormat(ui::Console& console) {
  console.ClearScreen();
  ui::DrawFrame(console, {1, 1, 60, 11}, "CHOOSE ASCII FILE FORMAT");
  ui::Menu menu{.col = 3, .row = 3, .space_key = ui::kBackOutKey};
  for (const AsciiFormat& format : AsciiFormats())
    menu.items.push_back({format.menu_text.front(), std::string(format.menu_text)});
  const char key = ui::RunMenu(console, menu);
  // The key is the first character of the chosen menu text, so those texts must start with '1',
  // '2' and so on in table order: '3' gives index 2. The pointer goes into the table itself, not
  // to a copy.
  return key == ui::kBackOutKey ? nullptr : &AsciiFormats()[key - '1'];
}

/// Disks in the single-aliquot modes, else runs.
RunSelection Pick(const files::Workspace& workspace, std::string_view description) {
  const bool disks = workspace.mode.single_aliquot();
  const std::string title =
      fmt::format("TRANSFERS SELECTED {} TO {}", disks ? "DISKS" : "CURVES", description);
  // The marks are indexed by disk entry or by run according to the mode, so whoever reads them
  // must make the same test, as PickedRuns does.
  return disks ? files::SelectDisks(workspace.console, workspace.data.aliquots(), {.title = title})
               : files::SelectRuns(workspace.console, workspace.data.runs(), {.title = title});
}

/// The measurements that the picker's marks stand for.
std::vector<int> PickedRuns(const files::Workspace& workspace, const RunSelection& marks) {
  const records::RunTable& runs = workspace.data.runs();
  const std::vector<files::AliquotEntry>& disks = workspace.data.aliquots().entries;
  std::vector<int> picked;
  for (int run = 0; run < runs.size(); ++run) {
    // A marked disk brings in each of its runs: if disk 5 is the second entry, marks[1] decides
    // for all runs made on disk 5. A run whose disk has no entry is left out, and so are
    // background runs, even when marked.
    const auto disk = std::ranges::find(disks, runs[run].disk, &files::AliquotEntry::disk);
    const bool marked =
        workspace.mode.single_aliquot() ? disk != disks.end() && marks[disk - disks.begin()] : marks[run];
    if (marked && !runs[run].is_background()) picked.push_back(run);
  }
  return picked;
}

// Searches from the last slot down, so a run that belongs to slots 0 and 2 gets the time of slot
// 2. The size is made an int before 1 is taken off; with no bleaches the loop then starts at -1
// and is skipped. Without a match the time is 0.
double BleachTime(const records::RunTable& runs, int run) {
  for (int slot = static_cast<int>(runs.bleaches().size()) - 1; slot >= 0; --slot) {
    if (runs[run].categories.Has(records::BleachSlotCategory(slot))) return runs.bleaches()[slot].time;
  }
  return 0;
}

std::string AskFileId(ui::Console& console) {
  console.GotoXY(12, 10);
  console.Write("File ID string ?= ");
  return ui::ReadLine(console);
}

// Gives the whole text, or the code of the first read that fails; one unreadable curve drops the
// entire export. Raw or subtracted is asked once and holds for all curves.
Report CurvesAsText(const files::Workspace& workspace, const AsciiFormat& format,
                    const std::vector<int>& runs) {
  const files::DataFileSet& data = workspace.data;
  CurveExport contents;
  contents.first_line = format.first_line == FirstLine::kTypedId ? AskFileId(workspace.console)
                                                                 : workspace.files.FullPath(data.path());
  const CurveForm form =
      format.offers_raw ? ChooseRawOrSubtracted(workspace.console, "TRANSFER") : CurveForm::kSubtracted;
  for (const int run : runs) {
    const auto record = data.ReadCurve(run);
    const auto values = ReadCurveValues(data, run, form);
    if (!record || !values) return record ? values.code() : record.code();
    contents.curves.push_back({run, data.runs()[run], *record, *values, BleachTime(data.runs(), run)});
  }
  std::ostringstream out;
  WriteCurves(out, format, contents);
  return out.str();
}

/// Tells the operator when it fails.
bool Save(const files::Workspace& workspace, const std::string& path, const Report& text) {
  // A failed report is shown before Replace is reached. False covers read and write failures
  // alike, and callers then leave out their success message.
  if (!text) {
    ShowReadError(workspace.console, text.code());
    return false;
  }
  const platform::IoCode code = workspace.files.Replace(path, *text);
  if (Failed(code)) {
    ui::ShowNotice(
        workspace.console, "TRANSFER",
        fmt::format("{} was not written: {}", records::GetFilePart(path), ui::ErrorText(Number(code))));
  }
  return !Failed(code);
}

void TransferDoseTable(const files::Workspace& workspace) {
  const RunSelection marks = Pick(workspace, "Space delimited text file");
  if (marks.none()) return;
  const std::optional<std::string> path = ChooseDestinationFile(workspace, ".ASC");
  if (!path) return;
  std::ostringstream out;
  WriteDoseTable(out, workspace.files.FullPath(workspace.data.path()), workspace.data.aliquots(), marks);
  if (Save(workspace, *path, out.str())) ShowTransferred(workspace.console, marks.count(), "curves");
}

}  // namespace

void TransferToAscii(const files::Workspace& workspace, ComputationChannels& channels) {
  if (workspace.mode.additive()) return TransferDoseTable(workspace);
  const AsciiFormat* format = ChooseAsciiFormat(workspace.console);
  if (!format) return;
  const RunSelection marks = Pick(workspace, format->description);
  const std::vector<int> runs = PickedRuns(workspace, marks);
  if (runs.empty()) return;
  // A format without an extension is named by its count: twelve runs propose ".12".
  const std::optional<std::string> path = ChooseDestinationFile(
      workspace, format->extension.empty() ? fmt::format(".{}", runs.size()) : std::string(format->extension),
      format->directory);
  if (!path) return;
  const auto save = [&](const Report& text) { return Save(workspace, *path, text); };
  // The integrals go by the marks rather than by the list of runs, which here serves only for the
  // empty check and the extension. They get the same save step as a callback; it refers to locals
  // of this call.
  if (!format->write_curve) return IntegrateByRois(workspace, marks, channels, save);
  if (save(CurvesAsText(workspace, *format, runs))) ShowTransferred(workspace.console, runs.size(), "curves");
}

}  // namespace ostrabel::processing
