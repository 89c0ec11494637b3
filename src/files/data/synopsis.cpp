#include "files/data/synopsis.h"

#include <fmt/core.h>

#include <string>

#include "files/pickers/run_pickers.h"
#include "records/numbers.h"
#include "ui/messages.h"

namespace ostrabel::files {
namespace {

using records::CurveRecord;
using records::RunEntry;

constexpr std::size_t kCondensedLineLength = 131;

std::string Title(const DataFileSet& data) { return "SYNOPSIS OF " + data.name(); }

void PrintSynopsisHeader(ui::PrinterChannel& printer, const CurveRecord& first) {
  printer.PrintLine(fmt::format("{:2}C SPACING,{}{}{}{}{}{}", first.point_spacing,
                                records::FormatFixed(first.beta.rate, 10, 2), first.beta.unit,
                                first.beta.isotope, records::FormatFixed(first.alpha.rate, 12, 2),
                                first.alpha.unit, first.alpha.isotope));
  printer.PrintLine();
  printer.PrintLine("RUN DISK CURVE  RUN DESCRIPTION       IRRAD DATE        BLEACH TYPE        REMARK");
}

std::string RunDescription(const CurveRecord& record, const RunEntry& entry) {
  if (!record.measurement) return "   Background";
  const bool dosed = entry.dose > 0;
  const std::string dose =
      dosed ? FormatReal(entry.dose, records::RealFormat::kThreeDigits) : std::string(6, ' ');
  if (!record.natural) return "    " + dose + "   ";
  return (dosed ? "    N+ " : "    N  ") + dose;
}

std::string_view DoseUnitText(char dose_letter) {
  switch (dose_letter) {
    case 'A':
      return " u-2 ALPHA ";
    case 'B':
      return " Gy BETA   ";
    case 'G':
      return " Gy GAMMA  ";
    default:
      return "           ";
  }
}

std::string_view BleachText(const std::string& bleach_tag) {
  if (bleach_tag == " ") return "       ";
  return bleach_tag.starts_with('A') ? " after   " : " before  ";
}

std::string SynopsisLine(int run, const CurveRecord& record, const RunEntry& entry) {
  return fmt::format("{:3}{:4}{:5}{}{}{}{}min{}({}) {}", run, record.disk, entry.subtracted_record_no,
                     RunDescription(record, entry), DoseUnitText(entry.dose_letter),
                     records::FormatPackedDate(record.irradiation_date),
                     records::FormatFixed(record.bleach_time, 8, 1), BleachText(entry.bleach_tag),
                     record.bleach_filter, record.remark);
}

void PrintRuns(ui::Console& console, const DataFileSet& data) {
  for (int run = 0; run < data.runs().size(); ++run) {
    const auto record = data.ReadCurve(run);
    if (!record) return ui::ShowErrorText(console, record.code());
    if (run == 0) PrintSynopsisHeader(console.printer(), *record);
    console.printer().PrintLine(SynopsisLine(run, *record, data.runs()[run]));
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
  printer.PrintLine("SYNOPSIS OF FILE " + workspace.data.path());
  printer.PrintLine(std::string(kCondensedLineLength, '='));
  printer.PrintLine();
  if (workspace.data.kind() == DataKind::kCurves) PrintRuns(workspace.console, workspace.data);
  printer.SendCommand(workspace.default_printer.normal_command);
  printer.Print("\f");
  ui::CheckPrinted(workspace.console);
}

}  // namespace ostrabel::files
