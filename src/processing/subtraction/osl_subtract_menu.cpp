// The menu that takes a steady count rate off shine-down curves.
#include <fmt/core.h>

#include <algorithm>

#include "processing/reports/printout.h"
#include "processing/subtraction/net_curves.h"
#include "processing/subtraction/shine_screen.h"
#include "processing/subtraction/subtract_curves.h"
#include "records/numbers.h"
#include "ui/messages.h"

namespace ostrabel::processing {
namespace {

using records::CurveRecord;
using records::FormatFixed;

// For a shine the power comes from the record's ramp_rate, and the light source is the last digit
// of the run kind.
ShineScreen ScreenOf(const files::DataFileSet& data, const CurveRecord& shown) {
  return {
      .menu_title = " OSL BG SUBTRACTION ",
      .stored_item = "Re-subtract from BG info",
      .measured_item = "Shinedown endpt integration (single/global)",
      .parms_title = "OSL PARMS FOR " + data.name(),
      .count_line = fmt::format("{:3} curves in file", data.runs().last_run_index()),
      .background_line = "current BG = " + FormatFixed(shown.time_bases.background_rate(), 6, 1) + "cts/sec",
      .time_bases = shown.time_bases,
      .light_source = shown.run_kind() % 10,
      .power = shown.ramp_rate};
}

std::optional<records::ChannelRange> EnterEndChannels(ui::Console& console, int last_channel) {
  console.WriteAt("End: Integrate channels     to", 8, 3);
  // Both answers are checked against the curve shown: with 250 channels and a first answer of 200,
  // the second must lie from 200 to 250. Abandoning the first question skips the second.
  const auto ask = [&](int col, int lowest) {
    return AskNumber(console, {col, 8, 4, 1},
                     [&](int channel) { return channel >= lowest && channel <= last_channel; });
  };
  const std::optional<int> first = ask(27, 1);
  const std::optional<int> last = first ? ask(34, *first) : std::nullopt;
  return last ? std::optional(records::ChannelRange{*first, *last}) : std::nullopt;
}

/// Nothing when the operator abandons the dialog.
ShineRate AskRate(ui::Console& console, char key, int last_channel) {
  // The returned function is called later, once for each run, so the lambdas hold their rate or
  // channels by value. R and the end channels can give each run a rate of its own, while M gives
  // all the same.
  if (key == 'R') return [](const CurveRecord& shine) { return shine.time_bases.background_rate(); };
  if (key == 'M') {
    if (const auto rate = EnterManualBg(console)) return [rate](const CurveRecord&) { return rate; };
  } else if (const auto channels = EnterEndChannels(console, last_channel)) {
    // The channels were checked only against the curve shown. A shorter one is integrated as far
    // as it reaches, and skipped if it has none of them.
    return [channels](const CurveRecord& shine) { return EndPointBackground(shine, *channels); };
  }
  return {};
}

/// The background rate and the dot of the `count`th run done, counted from 0.
void ShowRunDone(ui::Console& console, int count, double rate) {
  // Count 23 goes to row 17 + 2 = 19 and column 1 + 8 * 3 = 25. From count 90 on, only the dot is
  // shown.
  constexpr int kInRow = 10;
  // Down to the bottom of the screen; the end-point rates of all runs can be printed.
  constexpr int kRows = 9;
  if (count < kInRow * kRows)
    console.WriteAt(FormatFixed(rate, 8, 1), 17 + count / kInRow, 1 + 8 * (count % kInRow));
  ShowPassDot(console, count);
}

void PrintOslBackgrounds(const files::Workspace& workspace, const std::vector<SubtractedRun>& runs) {
  std::string text = fmt::format("End shine BGs for {}\r\nRun#   cts/sec\r\n", workspace.data.name());
  for (const auto& [run, rate] : runs) text += fmt::format("{:4}{}\r\n", run, FormatFixed(rate, 10, 1));
  PrintReport(workspace, text + "\f");
}

}  // namespace

// Each round reads the curve to show, asks for the method, the rate and the scope, and runs one
// pass. An abandoned dialog starts the next round. E, a read error or a false from ShowPass leaves
// the menu.
void OslSubtractMenu(const files::Workspace& workspace) {
  ui::Console& console = workspace.console;
  files::DataFileSet& data = workspace.data;
  const auto first_shine = std::ranges::find_if(data.runs(), &records::RunEntry::is_osl);
  if (first_shine == data.runs().end())
    return ui::ShowNotice(console, "Nothing to subtract", "This file holds no OSL curve.");

  // The parameters shown are those of the first shine, and then of the one last subtracted.
  for (int shown_run = static_cast<int>(first_shine - data.runs().begin());;) {
    const auto shown = data.ReadCurve(shown_run);
    if (!shown) return ShowReadError(console, shown.code());
    const char key = ChooseShineSubtraction(console, ScreenOf(data, *shown), workspace.parameters);
    if (key == 'E') return;
    const ShineRate rate_of = AskRate(console, key, shown->last_point);
    if (!rate_of) continue;
    // Stored rates are applied without a question about the scope. The other methods ask, and
    // accept only a run that the table holds.
    const std::optional<PassScope> scope =
        key == 'R' ? PassScope{}
                   : AskPassScope(console, "run", [&](int run) { return data.runs().Holds(run); });
    if (!scope) continue;

    // `count` belongs to this callback, so the positions on the screen start from 0 again in each
    // pass.
    const PassResult result = SubtractOslRuns(
        data, scope->single, rate_of,
        [&, count = 0](const SubtractedRun& run) mutable { ShowRunDone(console, count++, run.background); });
    if (!ShowPass(console, result, "run")) return;
    // A pass that subtracted nothing has no last run, so the curve shown before stays.
    if (!result.done.empty()) shown_run = result.done.back().run;
    if (key == 'S') {
      // The printout takes its rates from result.done, so runs that the pass skipped are not on
      // it.
      console.WriteAt("End shine BGs completed. Print BGs? y/n", 15, 2);
      if (ui::WaitYesNo(console)) PrintOslBackgrounds(workspace, result.done);
    }
  }
}

}  // namespace ostrabel::processing
