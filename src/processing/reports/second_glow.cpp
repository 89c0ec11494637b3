/*
 * Compares the sensitivity of the disks by their second glows. The operator gives the integration
 * limits and a reference run, and then every second glow of the file is summed between these
 * limits and divided by its dose. Dividing these values by that of the reference run gives the
 * factors, which are printed by disk. The same test, IsSecondGlow, decides which runs enter the
 * table and which may serve as reference.
 */
#include "processing/reports/second_glow.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "processing/file_errors.h"
#include "processing/reports/printout.h"
#include "processing/shell_sort.h"
#include "records/numbers.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

using records::ChannelRange;
using records::kPointSpacing;
using records::RunEntry;
using records::SubtractedRecord;

constexpr std::string_view kTitle = "NORMALIZE";
constexpr double kHighestLimit = 500;
constexpr int kColumns = 4;

struct FactorEntry {
  int run = 0;
  int disk = 0;
  double factor = 0;
};

// The dose must be above 0 because ReadSensitivities divides by it.
bool IsSecondGlow(const RunEntry& run) {
  return !run.is_background() && !run.run_type_text.starts_with('N') && run.dose > 0;
}

/// Returns the point nearest to the temperature typed.
int AskLimit(ui::Console& console, int col, int row, std::string_view prompt) {
  for (;;) {
    console.GotoXY(col, row);
    console.Write(prompt);
    if (const auto celsius = ui::ReadReal(console, ui::Entry::kLine))
      return records::Round(std::clamp(*celsius, 0.0, kHighestLimit) / kPointSpacing);
  }
}

ChannelRange AskIntegrationLimits(ui::Console& console) {
  for (;;) {
    console.ClearScreen();
    int lower = AskLimit(console, 1, 1, fmt::format("{}  : lower limit ?= ", kTitle));
    int upper = AskLimit(console, 14, 2, "upper limit ?= ");
    // Limits typed in the wrong order are exchanged, not refused.
    if (upper < lower) std::swap(lower, upper);
    console.WriteAt(
        fmt::format("Integrals from {:3} to {:3}C  ok? ", lower * kPointSpacing, upper * kPointSpacing), 4,
        1);
    if (ui::RunMenu(console, {33, 4, {{'Y', "Y(es"}, {'N', "N(o"}}, 'Y'}) == 'Y') return {lower, upper};
  }
}

// Asks until a run fits, so it could not end in a file without a second glow. SecondGlowNormalize
// rules that out beforehand. Holds comes first because the number typed may be no index of the
// table.
int AskReferenceRun(ui::Console& console, const records::RunTable& runs) {
  for (;;) {
    console.WriteAt("Normalize to what second-glow run ?=       ", 6, 1);
    console.GotoXY(38, 6);
    const std::optional<int> run = ui::ReadInteger(console, ui::Entry::kLine);
    if (run && runs.Holds(*run) && IsSecondGlow(runs[*run])) return *run;
  }
}

// The values of a subtracted record start with its heading, so a window that begins too low is
// moved up to the first real point. Otherwise the heading would be summed as signal.
double WindowSum(const SubtractedRecord& record, ChannelRange window, bool osl) {
  const int first_point = SubtractedRecord::FirstPoint(osl);
  return records::SumOfChannels(record.values, {std::max(window.first, first_point), window.last});
}

/// By disk, each with its counts per unit of dose.
platform::IoResult<std::vector<FactorEntry>> ReadSensitivities(const files::DataFileSet& data,
                                                               ChannelRange window) {
  std::vector<FactorEntry> table;
  for (int run = 0; run < data.runs().size(); ++run) {
    const RunEntry& entry = data.runs()[run];
    if (!IsSecondGlow(entry)) continue;
    const auto record = data.ReadSubtracted(run);
    if (!record) return record.code();
    table.push_back({run, entry.disk, WindowSum(*record, window, entry.is_osl()) / entry.dose});
  }
  ShellSort(table, [](const FactorEntry& a, const FactorEntry& b) { return a.disk < b.disk; });
  return table;
}

/// False when that leaves a factor that is no number.
bool DivideByReference(std::vector<FactorEntry>& table, int reference_run) {
  // The search must succeed, since the result is used at once. It does, as the reference passed
  // IsSecondGlow and the table holds each run that does. The value is copied before the loop,
  // which turns the reference's own entry into 1: with 500 for a run and 250 for the reference,
  // the factors are 2 and 1.
  const double reference = std::ranges::find(table, reference_run, &FactorEntry::run)->factor;
  for (FactorEntry& entry : table) entry.factor /= reference;
  // A reference without signal gives a division by 0, which shows up here as infinity or as no
  // number.
  return std::ranges::all_of(table, [](const FactorEntry& entry) { return std::isfinite(entry.factor); });
}

std::string FactorReport(const std::vector<FactorEntry>& table, int reference_run,
                         std::string_view file_name) {
  std::string text =
      fmt::format("Normalization factors relative to intensity and dose of run{:3}\r\nfor file {}\r\n\r\n",
                  reference_run, file_name);
  for (int column = 0; column < kColumns; ++column) text += "disk run  factor    ";
  text += "\r\n";
  // Rounded up, so that a last, partly filled column finds room. The table reads downwards: 10
  // entries make 3 rows, the first with entries 0, 3, 6 and 9, the second with 1, 4 and 7. With 5
  // entries there are 2 rows, and the fourth column stays empty under its heading.
  const std::size_t rows = (table.size() + kColumns - 1) / kColumns;
  for (std::size_t row = 0; row < rows; ++row) {
    for (std::size_t i = row; i < table.size(); i += rows) {
      text += fmt::format("{:3}{:5}{}    ", table[i].disk, table[i].run,
                          records::FormatFixed(table[i].factor, 8, 4));
    }
    text += "\r\n";
  }
  return text + "\f";
}

}  // namespace

void SecondGlowNormalize(const files::Workspace& workspace) {
  ui::Console& console = workspace.console;
  const files::DataFileSet& data = workspace.data;
  if (std::ranges::none_of(data.runs(), IsSecondGlow))
    return ui::ShowNotice(console, kTitle, "This file has no second glow with a dose.");
  const ChannelRange window = AskIntegrationLimits(console);
  const int reference_run = AskReferenceRun(console, data.runs());
  auto table = ReadSensitivities(data, window);
  if (!table) return ShowReadError(console, table.code());
  if (!DivideByReference(*table, reference_run))
    return ui::ShowNotice(console, kTitle, "The reference run has no signal between these limits.");
  PrintReport(workspace, FactorReport(*table, reference_run, data.name()));
}

}  // namespace ostrabel::processing
