/*
 * Checks the report first and the printer second, so a failed read is told even with no printer
 * ready and nothing is sent in either case.
 */
#include "processing/reports/printout.h"

#include "processing/file_errors.h"
#include "ui/messages.h"

namespace ostrabel::processing {

bool PrintReport(const files::Workspace& workspace, const Report& report, Lettering lettering) {
  ui::Console& console = workspace.console;
  ui::PrinterChannel& printer = console.printer();
  if (!report) {
    ShowReadError(console, report.code());
    return false;
  }
  if (!printer.PrinterReady()) {
    ui::ShowNoPrinter(console);
    return false;
  }
  const bool condensed = lettering != Lettering::kNormal;
  if (condensed) printer.SendCommand(workspace.default_printer.condensed_command);
  printer.Print(*report);
  if (condensed) printer.SendCommand(workspace.default_printer.normal_command);
  // The page is fed out only after normal print is back on, so the next page starts with it.
  if (lettering == Lettering::kCondensedPage) printer.Print("\f");
  return ui::CheckPrinted(console);
}

}  // namespace ostrabel::processing
