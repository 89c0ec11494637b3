#include "files/data/status_lines.h"

#include <fmt/core.h>

#include <algorithm>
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

std::string FailedStep(const FileFault& fault) {
  switch (fault.step) {
    case FileStep::kCreate:
      return "FILE NOT CREATED: " + fault.name;
    case FileStep::kReserve:
      return "RESERVING SPACE: " + fault.name;
    case FileStep::kCreateCompanion:
      return "REWRITE CURVE : " + fault.name;
    case FileStep::kExtendCompanion:
      return IsAliquotCompanion(fault) ? "EXTENDING .SAB :" : "EXTENDING .SUB :";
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

void ShowRefusal(ui::Console& console, std::string_view text, std::string_view second_line) {
  ShowStatus(console, text, second_line);
  RingAndWait(console);
}

void ShowFileError(ui::Console& console, const FileFault& fault) {
  if (fault.InContents()) return ShowOpeningError(console, fault);
  ShowStatus(console, "", " Enter new name or select 'Escape'");
  // With a file's name the line outgrows the box, and spreads to the left.
  const std::string text =
      fmt::format(" {} I/O error{:4} has occured. ", FailedStep(fault), Number(fault.code));
  const int overhang = std::max(static_cast<int>(text.size()) - kStatusWidth, 0);
  console.WriteAttrAt(text, kStatusRow, kStatusCol - overhang, ui::kReverse);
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
