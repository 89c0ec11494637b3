/*
 * Sets the shifts of TL runs in the run table, typed by the operator or worked out from the
 * backgrounds, and then lists them until a key is hit. OSL entries keep the shift they have.
 * ManualShifts writes a typed shift into the table at once, while AutoShift first reads the
 * backgrounds through FindLevelCrossings and changes the table only when that has succeeded. Runs
 * are handled by their index in the table, which is also the number shown.
 */
#include "processing/subtraction/shift_screens.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <optional>

#include "processing/curves/run_search.h"
#include "processing/file_errors.h"
#include "processing/subtraction/glow_runs.h"
#include "processing/subtraction/net_curves.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

using records::FormatFixed;

// Column and row come first here, then width and height, whereas WriteAt takes the row before the
// column.
constexpr ui::Rect kFrame = {21, 11, 59, 8};
/// The level that a background must cross, in counts of a channel times degrees C per second.
constexpr double kLevelTimesRampRate = 40000;
/// With a background for every glow the share is a half.
constexpr double kAdvisedBackgroundShare = 0.4;

void ShowShifts(const files::Workspace& workspace, const std::vector<int>& listed, std::string_view heading,
                std::string_view footing) {
  ui::Console& console = workspace.console;
  console.ClearScreen();
  console.WriteLine("SHIFTS for " + workspace.data.name());
  console.WriteLine(heading);
  console.WriteLine();
  for (int count = 0; const int run : listed) {
    const records::RunEntry& entry = workspace.data.runs()[run];
    console.Write(fmt::format("{:2}{:3}{}  ", run, entry.disk, FormatFixed(entry.shift, 5, 1)));
    if (++count % 4 == 0) console.WriteLine();
  }
  console.WriteLine();
  console.WriteLine();
  if (!footing.empty()) console.WriteLine(footing);
  console.Write("hit a key or click");
  console.WaitClickOrKey();
}

void ZeroShifts(records::RunTable& runs) {
  for (records::RunEntry& run : runs) {
    if (!run.is_osl()) run.shift = 0;
  }
}

/// The file must hold a glow curve.
int StepToGlow(const records::RunTable& runs, int run, int step) {
  // Moves at least once, so the glow shown now is left behind. Nothing but a run that is not OSL
  // ends the loop, hence the check for glow curves in ManualShifts.
  do run = StepRun(runs, run, step).value();
  while (runs[run].is_osl());
  return run;
}

bool GoOnWithFewBackgrounds(ui::Console& console) {
  console.WriteAt("< 80% of curves have BGs.  AutoShift not advised.", 13, 26);
  return ui::RunMenu(console, {31, 15, {{'D', "D(o it anyway"}, {'E', "E(xit"}}, 'E'}) == 'D';
}

}  // namespace

void ManualShifts(const files::Workspace& workspace) {
  ui::Console& console = workspace.console;
  records::RunTable& runs = workspace.data.runs();
  if (ListGlowRuns(runs).measurements.empty())
    return ui::ShowNotice(console, "Nothing to shift", "This file holds no glow curve.");

  ui::DrawFrame(console, kFrame, " MANUAL GLOWCURVE SHIFTS ");
  console.WriteAt("enter shift, C(ontinue, <--, -->, Z(ero all ", 17, 26);
  int run = StepToGlow(runs, -1, 1);
  do {
    ui::ClearRect(console, {22, 13, 57, 3});
    console.WriteAt(
        fmt::format("{:14} current shift is {}C", fmt::format("Run# {} {}", run, runs[run].run_type_text),
                    FormatFixed(runs[run].shift, 7, 1)),
        13, 26);
    console.WriteAt("New shift ?=", 15, 34);
    console.GotoXY(47, 15);
    const std::optional<double> shift = ui::ReadReal(console, ui::Entry::kKeyed);
    if (shift) runs[run].shift = *shift;
    // A typed number moves on to the next glow as '>' does, so shifts can be keyed in one after
    // another.
    if (shift || console.LastKey() == '>') run = StepToGlow(runs, run, 1);
    if (console.LastKey() == '<') run = StepToGlow(runs, run, -1);
    if (console.LastKey() == 'Z') ZeroShifts(runs);
  } while (console.LastKey() != 'C');

  std::vector<int> shifted;
  for (run = 0; run < runs.size(); ++run) {
    if (!runs[run].is_osl() && runs[run].shift != 0) shifted.push_back(run);
  }
  ShowShifts(workspace, shifted, "These shifts entered manually", "");
}

/// The temperature at which each background that reaches `level` does so, shown as it is found. Nothing when
/// a curve cannot be read.
std::optional<std::map<int, double>> FindLevelCrossings(const files::Workspace& workspace,
                                                        const std::vector<int>& backgrounds, double level) {
  ui::Console& console = workspace.console;
  // A background that does not reach the level gets no entry, so it has no part in the average and
  // its shift ends at 0.
  std::map<int, double> crossings;
  for (int count = 0; const int run : backgrounds) {
    console.WriteAt("$", 13, 26 + count++ % 50);
    const auto record = workspace.data.ReadCurve(run);
    if (!record) {
      ShowReadError(console, record.code());
      return std::nullopt;
    }
    if (const auto temperature = TemperatureAtLevel(*record, level, workspace.parameters.curve_filter)) {
      console.WriteAt(fmt::format("Run#{:3} Temp at Level={}C", run, FormatFixed(*temperature, 6, 1)), 14,
                      36);
      crossings[run] = *temperature;
    }
  }
  return crossings;
}

// A background that crosses the level gets the average minus its own temperature: crossings at 300
// and 310 average 305 and give shifts of 5 and -5.
bool AutoShift(const files::Workspace& workspace) {
  ui::Console& console = workspace.console;
  records::RunTable& runs = workspace.data.runs();
  const auto [glows, backgrounds] = ListGlowRuns(runs);
  ui::DrawFrame(console, kFrame, " AUTOSHIFT ");
  // The 1 avoids a division by zero and gives an empty table the share 0. With 10 glows, 6
  // backgrounds give 6 / 16 = 0.375 and bring up the question; 7 give 7 / 17 = 0.41 and do not.
  const double share = std::size(backgrounds) / std::max<double>(1, glows.size() + backgrounds.size());
  if (share < kAdvisedBackgroundShare && !GoOnWithFewBackgrounds(console)) return false;

  ui::DrawFrame(console, kFrame, " AUTOSHIFT ");
  // A ramp rate of 5 gives a level of 8000 counts. A rate below 1 counts as 1, so zero cannot
  // divide.
  const double level = kLevelTimesRampRate / std::max(workspace.parameters.ramp_rate, 1);
  const std::optional<std::map<int, double>> crossings = FindLevelCrossings(workspace, backgrounds, level);
  if (!crossings) return false;
  double sum = 0;
  for (const auto& [run, temperature] : *crossings) sum += temperature;
  const double average = sum / std::max<double>(1, crossings->size());
  console.WriteAt(
      fmt::format("{:2} BG's  Average Temp={} ....Click!", crossings->size(), FormatFixed(average, 6, 1)), 15,
      26);
  console.WaitClickOrKey();

  // Comes after the last return of false. It also clears what an earlier AutoShift or manual entry
  // left on glows and on backgrounds without a crossing.
  ZeroShifts(runs);
  for (const auto& [run, temperature] : *crossings) runs[run].shift = average - temperature;
  ShowShifts(workspace, backgrounds, "Level=" + FormatFixed(level, 8, 1) + "  run,disk,shift needed...",
             "AVERAGE Temp AT Level IS " + FormatFixed(average, 6, 1));
  return true;
}

}  // namespace ostrabel::processing
