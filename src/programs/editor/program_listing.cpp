/*
 * Turns the records of a batch program into fixed-width lines, a short form for the screen and a
 * long one for the printer. The two share the texts for run type and bleach, while the excitation,
 * dose rate and ramp appear on paper only. Records that are no runs get MarkedRecordText instead
 * of columns. PrintBatchProgram walks the table in slot order and puts the heading, the lines and
 * the printer commands together.
 */
#include "programs/editor/program_listing.h"

#include <fmt/core.h>

#include <cstdlib>

#include "programs/batch/data_file_record.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/messages.h"

namespace ostrabel::programs {
namespace {

using records::BatchRecord;

// Each type has two characters in kCodes, at twice its index in kTypes: H is at 3, so its code is
// the pair at 6, "BH". The two strings must be extended together, and a one-letter code needs its
// blank.
std::string_view SourceCode(char irradiation_type) {
  constexpr std::string_view kTypes = "ABGHLX";
  constexpr std::string_view kCodes = "A B G BHBLBT";
  const std::size_t index = kTypes.find(irradiation_type);
  return index == std::string_view::npos ? "??" : kCodes.substr(2 * index, 2);
}

std::string RunTypeText(const BatchRecord& run) {
  if (!run.measurement) return " background";
  // Background is ruled out above, so a time of 0 here means a run without added dose. Otherwise
  // the sign of the time is dropped: a natural run with -60 and type B reads "N+60B ".
  if (run.irradiation_time == 0) return run.natural ? " N       " : " ";
  return fmt::format("{}{}{}", run.natural ? "N+" : " ", std::abs(run.irradiation_time),
                     SourceCode(run.irradiation_type));
}

std::string BleachText(const BatchRecord& run) {
  // The filter is padded to six before it is set to the right in seven, which keeps short names
  // aligned on their left behind one blank.
  return fmt::format("{:>2}{}{:>7}", run.bleach_before_irradiation ? "B" : "A",
                     records::FormatFixed(run.bleach_time, 5, 1),
                     records::PadRight(records::Trimmed(run.bleach_filter), 6));
}

std::string ExcitationText(const BatchRecord& run, const records::OslParameterBlock& block) {
  if (!IsOslRun(run)) return " TL     ";
  // The last decimal digit of the run kind is the light source.
  const int source = run.run_kind % 10;
  if (source == records::kInfraredSource) return " IR/OSL ";
  return fmt::format(" {}/{}nm", source, WavelengthOf(block, source));
}

std::string PrintedRunLine(const BatchRecord& run, int slot, const records::OslParameterBlock& block) {
  // These widths belong to the heading in PrintBatchProgram; change both together.
  return fmt::format("{:3}{:3}{}{:>12}{}{:>7}{}{:4}C{:3}s {:5}C{:4}C/sec  {}", slot, run.position,
                     ExcitationText(run, block), RunTypeText(run), records::FormatFixed(run.dose_rate, 7, 3),
                     run.irradiation_unit, BleachText(run), run.preheat_temperature, run.preheat_time,
                     run.max_temperature, run.ramp_rate, run.remark);
}

}  // namespace

std::string MarkedRecordText(const BatchTable& table, int slot, std::string_view data_directory) {
  const BatchRecord& record = table[slot];
  // Drops the mark in front. The remark must not be empty, or substr would throw;
  // PrintBatchProgram calls this only for records that are no runs.
  const std::string text = record.remark.substr(1);
  if (IsPauseRecord(record)) return fmt::format(" {} ", text);
  const auto file = DataFileAt(table.records(), slot, data_directory);
  if (!file) return fmt::format(" Illegal file: {} ", text);
  return fmt::format(" New file: {}{}{} ", file->directory, file->name, record.short_shine ? ".SAD" : ".DAT");
}

std::string ScreenRunLine(const BatchRecord& run, int slot) {
  // Preheat values appear here without their sign, whereas the printed line keeps it.
  return fmt::format("{:3}{:3}{:>11}{}{:4}C{:3}s {}", slot, run.position, RunTypeText(run), BleachText(run),
                     std::abs(run.preheat_temperature), std::abs(run.preheat_time),
                     records::FitText(run.remark, 19));
}

int WavelengthOf(const records::OslParameterBlock& block, int source) {
  // A source outside the array gives 0, so a listing shows "0nm" rather than reading past the end.
  return source >= 0 && source < std::ssize(block.wavelength) ? block.wavelength[source] : 0;
}

void PrintBatchProgram(ui::Console& console, const records::PrinterRecord& printer, const BatchTable& table,
                       const records::OslParameterBlock& block, std::string_view data_directory) {
  ui::PrinterChannel& channel = console.printer();
  if (!channel.PrinterReady()) return;
  // Condensed type stays on until the normal command at the end, so a return added in between
  // would leave the printer in it.
  channel.SendCommand(printer.condensed_command);
  for (int line = 0; line < 5; ++line) channel.PrintLine();
  channel.Print("QX50 Batch Program ");
  if (table.program_from_file)
    channel.Print(" in file " + table.batch_program_directory + table.program_file_name);
  channel.PrintLine();
  channel.PrintLine(std::string(130, '='));
  channel.PrintLine();
  channel.PrintLine(
      "BRN p#     Run type         Doserate     Bleach(min)   Preheat  Rampmax Ramprate Remark");
  for (int slot = 0; slot < table.size(); ++slot) {
    if (!IsRunRecord(table[slot])) {
      channel.PrintLine(fmt::format("{:3} {}", slot, MarkedRecordText(table, slot, data_directory)));
    } else if (table[slot].position >= 0) {
      // A run with a negative position is left out. The others keep their slot numbers, so the
      // list then has a gap.
      channel.PrintLine(PrintedRunLine(table[slot], slot, block));
    }
  }
  channel.Print("\f");
  channel.SendCommand(printer.normal_command);
  ui::CheckPrinted(console);
}

}  // namespace ostrabel::programs
