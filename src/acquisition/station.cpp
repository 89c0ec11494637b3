/*
 * Answers questions about the measuring station from its settings, mode and open data, and holds
 * small helpers that change its print mode or run description. The print helpers ask printing() at
 * each call, so callers need not test it themselves.
 */
#include "acquisition/station.h"

#include <chrono>

#include "files/parameters/parameter_editor.h"

namespace ostrabel::acquisition {

files::Workspace TakeDataContext::workspace() const {
  return {console, console.files(), parameters(), default_printer(), data, mode};
}

int TakeDataContext::counters() const {
  if (data.is_open()) return data.counters();
  return parameters().quadruple_detector_option ? files::kMaxCounters : 1;
}

// Additive is asked first; a mode that is neither additive nor regenerative gets the general OSL
// block.
records::OslParameterBlock& TakeDataContext::osl_block() const {
  if (mode.additive()) return parameters().saa_block;
  return mode.regenerative() ? parameters().sar_block : parameters().osl_block;
}

records::PackedDate TakeDataContext::Today() const { return program_context().Today(); }

std::string TakeDataContext::TodayText() const { return records::FormatShortDate(Today()); }

std::string TakeDataContext::TimeOfDay() const {
  const platform::CalendarTime now = console.clock().Calendar();
  return records::TimeString(std::chrono::hours(now.hour) + std::chrono::minutes(now.minute) +
                             std::chrono::seconds(now.second));
}

bool Station::printing() const { return print_mode != PrintMode::kNone && console.printer().PrinterReady(); }

// All four conditions must hold, so the additive method never scans, even with the single-grain
// mode switched on.
bool Station::scanning() const {
  return single_grain_mode && parameters().has_scanner && HasCarousel(system_type()) && !mode.additive();
}

void EditParameters(Station& station) {
  const bool osl = station.parameters().osl_data_mode;
  files::EditParameters(station.setup);
  station.parameters().osl_data_mode = osl;
}

void TogglePrintMode(Station& station) {
  constexpr int kPrintModes = 3;
  // Goes from short form to long form to none, then (2 + 1) % 3 = 0 leads back to short form. The
  // count must match the enumerators of PrintMode.
  station.print_mode = PrintMode{(static_cast<int>(station.print_mode) + 1) % kPrintModes};
}

void MarkRunSubtracted(Station& station) {
  // The suffix has 11 characters: a description of 55 would grow to 66 and is cut to 60, ending in
  // " subt".
  station.run_description = (station.run_description + " subtracted").substr(0, kRunDescriptionLength);
}

void PrintLine(Station& station, std::string_view text) {
  if (station.printing()) station.console.printer().PrintLine(text);
}

void BeginCondensedLine(Station& station, std::string_view text) {
  if (!station.printing()) return;
  station.console.printer().SendCommand(station.default_printer().condensed_command);
  station.console.printer().Print(text);
}

void EndCondensedLine(Station& station, std::string_view text) {
  if (!station.printing()) return;
  station.console.printer().Print(text);
  // Normal print is restored after the text and before the line end, so the next line does not
  // start condensed.
  station.console.printer().SendCommand(station.default_printer().normal_command);
  station.console.printer().PrintLine();
}

void PrintFormFeed(Station& station) {
  if (station.printing()) station.console.printer().Print("\f");
}

}  // namespace ostrabel::acquisition
