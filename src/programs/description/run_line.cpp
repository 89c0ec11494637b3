/*
 * Turns a run into one printable line and converts between run letters, radiations and batch
 * records. One string, indexed by letter, serves both directions: RadiationOf reads it by
 * position, and RunLetterOf searches it from the front or the back. Both RunLine overloads join a
 * heading, a dose and a remark, and PrintRunLine sends such a line to the printer.
 */
#include "programs/description/run_line.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/numbers.h"
#include "records/sources.h"
#include "records/text.h"

namespace ostrabel::programs {
namespace {

using records::FormatFixed;

/// The radiation of each run letter, from 'A'.
constexpr std::string_view kRadiations = " BAGBAG ";

std::string Heading(int disk, int position, int run_number) {
  return fmt::format("Disk{:3}  Sample Pos{:3} Run{:3}    ", disk, position, run_number);
}

// A blank radiation means that no dose was given, so only the letter can tell a background from a
// plain natural.
std::string DoseText(const records::Irradiation& irradiation, char run_letter) {
  const char radiation = RadiationOf(run_letter);
  if (radiation == ' ') return run_letter == kBackgroundRunLetter ? "Background" : "N ";
  return fmt::format("{}{} {} {} ({}{})", IsNaturalRunLetter(run_letter) ? "N+" : "",
                     FormatFixed(irradiation.time, 7, 2), DoseUnitName(irradiation.unit, radiation),
                     RadiationName(radiation), FormatFixed(irradiation.rate, 8, 4), irradiation.unit);
}

std::string BleachText(const records::CurveRecord& record) {
  if (record.bleach_time <= 0) return {};
  return fmt::format(" bleach:{} min {} irrad ({})", FormatFixed(record.bleach_time, 7, 2),
                     record.bleached_before_irradiation ? "before" : "after", record.bleach_filter);
}

}  // namespace

char RadiationOf(char run_letter) {
  const int index = run_letter - kNaturalRunLetter;
  return index >= 0 && index < std::ssize(kRadiations) ? kRadiations[index] : ' ';
}

std::string_view RadiationName(char radiation) {
  if (radiation == 'A') return "Alpha";
  return radiation == 'G' ? "Gamma" : "Beta";
}

char RunLetterOf(const records::BatchRecord& run) {
  if (!run.measurement) return kBackgroundRunLetter;
  const char radiation =
      records::Contains(records::kBetaPositions, run.irradiation_type) ? 'B' : run.irradiation_type;
  // Without this test a blank type would match the blanks at the ends of kRadiations, and a run
  // that is not natural would come out as 'H', a background.
  if (!records::Contains("ABG", radiation)) return kNaturalRunLetter;
  // Each radiation stands twice, first for the natural with a dose and then for the dose alone.
  // Alpha is found at 2 from the front, giving 'C', and at 5 from the back, giving 'F'.
  const std::size_t index = run.natural ? kRadiations.find(radiation) : kRadiations.rfind(radiation);
  return static_cast<char>(kNaturalRunLetter + index);
}

std::string DoseUnitName(std::string_view rate_unit, char radiation) {
  const std::string_view dose_unit = radiation == 'A' ? "u-2" : "Gy";
  // Skips the dose unit and its slash: "Gy/sec" is cut at 3 and leaves "sec". For a bare "Gy" the
  // min holds the start at 2, since substr throws beyond the end.
  const std::string_view time_unit = rate_unit.substr(std::min(dose_unit.size() + 1, rate_unit.size()), 3);
  return std::string(records::Trimmed(time_unit).empty() ? dose_unit : time_unit);
}

std::string RunLine(const records::CurveRecord& record, int position, char run_letter) {
  return Heading(record.disk, position, record.run_number) +
         DoseText(IrradiationOf(record, RadiationOf(run_letter)), run_letter) + BleachText(record) + " :" +
         record.remark;
}

std::string RunLine(const records::AliquotRecord& record, int position, char run_letter) {
  return Heading(record.disk, position, record.run_number) + DoseText(record.irradiation, run_letter) + " :" +
         record.remark;
}

void PrintRunLine(ui::Console& console, const records::PrinterRecord& printer, std::string_view run_line) {
  ui::PrinterChannel& channel = console.printer();
  if (!channel.PrinterReady()) return;
  channel.SendCommand(printer.condensed_command);
  channel.PrintLine(std::string(79, '='));
  channel.PrintLine();
  channel.PrintLine(run_line);
  // Ends the condensed print, which would otherwise carry over into whatever is printed next.
  channel.SendCommand(printer.normal_command);
}

}  // namespace ostrabel::programs
