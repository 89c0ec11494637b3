#include "files/data/status_lines.h"

#include <fmt/core.h>

#include <string>

#include "records/curve_record.h"
#include "records/file_names.h"
#include "ui/frames.h"

namespace ostrabel::files {
namespace {

constexpr int kStatusWidth = platform::kColumns - kStatusCol + 1;

bool IsAliquotCompanion(const FileFault& fault) {
  const std::string extension = records::GetExtPart(fault.name);
  return extension == ".SAB" || extension.starts_with(".SB");
}

/// A file of a curve set: .DAT or .SUB, or one of the other counters'.
bool IsCurveFile(const FileFault& fault) {
  const std::string extension = records::GetExtPart(fault.name);
  return extension.starts_with(".DA") || extension.starts_with(".SU");
}

/// Only the files of a curve set are named when space cannot be made.
std::string FailedStep(const FileFault& fault) {
  const std::string name = IsCurveFile(fault) ? fault.name : "";
  switch (fault.step) {
    case FileStep::kCreate:
      return "FILE NOT CREATED: " + fault.name;
    case FileStep::kReserve:
      return "RESERVING SPACE: " + name;
    case FileStep::kCreateCompanion:
      return "REWRITE CURVE : " + name;
    case FileStep::kExtendCompanion:
      return IsCurveFile(fault) ? "EXTENDING .SUB : " : "EXTENDING .SAB : ";
    default:
      return "FILE NOT OPENED: " + fault.name;
  }
}

void RingAndWait(ui::Console& console) {
  console.Bell();
  console.WaitClickOrKey();
}

}  // namespace

void ClearStatusLines(ui::Console& console) {
  ui::ClearRect(console, {kStatusCol, kStatusRow, kStatusWidth, 2});
  console.GotoXY(kStatusCol, kStatusRow);
}

void ShowStatus(ui::Console& console, std::string_view text, std::string_view second_line) {
  ClearStatusLines(console);
  console.WriteAt(text, kStatusRow, kStatusCol);
  console.WriteAt(second_line, kStatusRow + 1, kStatusCol);
}

void ShowSynopsisDot(ui::Console& console, int run) {
  constexpr int kDotCol = kStatusCol + 2;
  constexpr int kDotsInLine = 40;
  console.WriteProgressAt(".", kStatusRow + 1, kDotCol + run % kDotsInLine);
}

void ShowRefusal(ui::Console& console, std::string_view text, std::string_view second_line) {
  ShowStatus(console, text, second_line);
  RingAndWait(console);
}

void ShowFileError(ui::Console& console, const FileFault& fault) {
  if (fault.InContents()) return ShowOpeningError(console, fault);
  ClearStatusLines(console);
  // A long name runs on into the next row.
  console.WriteAttrAt(fmt::format(" {}I/O error{:4} has occured. ", FailedStep(fault), Number(fault.code)),
                      kStatusRow, kStatusCol, ui::kReverse);
  console.WriteAt(" Enter new name or select 'Escape'", kStatusRow + 1, kStatusCol);
  RingAndWait(console);
}

void ShowOpeningError(ui::Console& console, const FileFault& fault) {
  const int code = Number(fault.code);
  switch (fault.step) {
    case FileStep::kRead:
      return ShowRefusal(console, fmt::format("ERROR IN READING RECORD {:3} hit key or Click", fault.record));
    case FileStep::kCheckSpacing:
      return ShowRefusal(
          console, fmt::format("WRONG SPACING: {}, NOT {}..click", fault.spacing, records::kPointSpacing));
    case FileStep::kOpenCompanion:
      return ShowRefusal(console, fmt::format("Unable to open {} file. I/O error{:4}",
                                              IsAliquotCompanion(fault) ? ".SAB" : fault.name, code));
    default:
      return ShowRefusal(console, fmt::format("I/O error{:4} in attempt to open file.", code));
  }
}

}  // namespace ostrabel::files
