#include "files/data/synopsis.h"

#include <string>

#include "files/data/synopsis_lines.h"
#include "files/pickers/run_pickers.h"
#include "ui/messages.h"

namespace ostrabel::files {
namespace {

std::string Title(const DataFileSet& data) { return "SYNOPSIS OF " + data.name(); }

void PrintRuns(ui::Console& console, const DataFileSet& data) {
  for (int run = 0; run < data.runs().size(); ++run) {
    const auto record = data.ReadCurve(run);
    if (!record) return ui::ShowErrorText(console, record.code());
    console.printer().Print(SynopsisLines(run, *record, data.runs()[run], SynopsisSpacing::kTight));
  }
}

}  // namespace

void ShowSynopsisOfFile(const Workspace& workspace) {
  if (!workspace.mode.single_aliquot()) return ShowSynopsisList(workspace);
  SelectDisks(workspace.console, workspace.data.aliquots(),
              {.title = Title(workspace.data), .mode = PickMode::kDisplay});
}

void ShowSynopsisList(const Workspace& workspace) {
  const DataFileSet& data = workspace.data;
  SelectRuns(workspace.console, data.runs(),
             {.title = Title(data),
              .mode = PickMode::kDisplay,
              .all_runs = true,
              .note = data.oversized() ? "Only the first 400 runs of this file are used." : ""});
}

void PrintSynopsis(const Workspace& workspace) {
  ui::PrinterChannel& printer = workspace.console.printer();
  if (!printer.PrinterReady()) return ui::ShowNoPrinter(workspace.console);
  printer.SendCommand(workspace.default_printer.condensed_command);
  printer.Print(SynopsisTitle(workspace.data.path()));
  if (workspace.data.kind() == DataKind::kCurves) PrintRuns(workspace.console, workspace.data);
  printer.SendCommand(workspace.default_printer.normal_command);
  printer.Print("\f");
  ui::CheckPrinted(workspace.console);
}

}  // namespace ostrabel::files
