/*
 * Draws the screen for subtracting shines and asks what a pass needs to know. A caller fills a
 * ShineScreen, gets a key from ChooseShineSubtraction, asks for a rate and a scope when the
 * background is typed by hand, and reports the pass with ShowPassDot and ShowPass. Nothing is kept
 * between the calls, but they share the screen: the rate stands on row 8, the scope on rows 9 and
 * 10, and the dots from row 13 on.
 */
#include "processing/subtraction/shine_screen.h"

#include <fmt/core.h>

#include <algorithm>

#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

using records::FormatFixed;

constexpr int kParmsCol = 52;

std::string ExcitationText(const records::SystemParameters& parameters, int light_source) {
  if (light_source >= records::kInfraredSource) return "IR LEDS";
  // A negative source is read as source 0, so that the index does not fall before the table.
  return records::NumberWithSuffix(parameters.osl_block.wavelength[std::max(light_source, 0)], "nm");
}

void ShowOslParms(ui::Console& console, const ShineScreen& screen,
                  const records::SystemParameters& parameters) {
  constexpr const char* kBases[] = {" 10 msec ", " 100 msec", " 1 sec   ", " 10 sec  "};
  ui::DrawFrame(console, {50, 1, 30, 14}, screen.parms_title);
  console.WriteAt(screen.count_line, 3, kParmsCol);
  console.WriteAt(" #  time       channels", 4, kParmsCol);
  const auto ranges = TimeBaseChannelRanges(screen.time_bases);
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    const auto [first, last] = ranges[base];
    // Channels 11 to 60 count as 60 - 11 + 1 = 50. For a base without channels, with last one
    // below first, the count is 0 and the range stays blank.
    const std::string channels = last >= first ? fmt::format("{:8} to{:3}", first, last) : "";
    console.WriteAt(fmt::format("{:2}{}{}", last - first + 1, kBases[base], channels), 5 + base, kParmsCol);
  }
  console.WriteAt("OSL excitation: " + ExcitationText(parameters, screen.light_source), 10, kParmsCol);
  console.WriteAt(screen.background_line, 11, kParmsCol);
  console.WriteAt("excitation power:" + FormatFixed(screen.power, 6, 1) + "%", 12, kParmsCol);
  console.WriteAt(fmt::format("Sample temp:{:4}C", screen.time_bases.sample_temperature), 13, kParmsCol);
}

bool AskYesNo(ui::Console& console, std::string_view question, int row, int col, int cursor_col) {
  console.WriteAt(question, row, col);
  console.GotoXY(cursor_col, row);
  console.CursorOn();
  const bool yes = ui::WaitYesNo(console);
  console.CursorOff();
  return yes;
}

}  // namespace

char ChooseShineSubtraction(ui::Console& console, const ShineScreen& screen,
                            const records::SystemParameters& parameters) {
  console.ClearScreen();
  ShowOslParms(console, screen, parameters);
  ui::DrawFrame(console, {1, 1, 47, 14}, screen.menu_title);
  // Without a measured item 'S' gives way to kNoKey, while the list keeps its four entries.
  const ui::Menu menu = {3,
                         3,
                         {{'R', screen.stored_item},
                          {'M', "Manual entry of BG (single/global)"},
                          {screen.measured_item.empty() ? ui::kNoKey : 'S', screen.measured_item},
                          {'E', "Exit"}},
                         'E'};
  return ui::ChooseItem(console, menu);
}

std::optional<double> EnterManualBg(ui::Console& console) {
  for (;;) {
    // The blanks at the end reach column 33 and wipe out an "OK? y/n" that was answered with no.
    console.WriteAttrAt("BG ?=        cnts/sec          ", 8, 3, ui::kNormal);
    const std::optional<double> rate = ui::InputReal(console, 8, 9, 7, 2, std::nullopt);
    if (console.LastKey() == ui::kNothingTyped) return std::nullopt;
    if (rate && AskYesNo(console, "OK? y/n", 8, 26, 34)) return rate;
  }
}

std::optional<int> AskNumber(ui::Console& console, const ui::Rect& field,
                             const std::function<bool(int)>& acceptable) {
  for (;;) {
    const std::optional<int> number =
        ui::InputInteger(console, field.row, field.col, field.width, std::nullopt);
    if (console.LastKey() == ui::kNothingTyped || (number && acceptable(*number))) return number;
  }
}

// Two kinds of nothing differ here: a PassScope without a number means the whole file, no
// PassScope at all means that the operator gave up.
std::optional<PassScope> AskPassScope(ui::Console& console, std::string_view noun,
                                      const std::function<bool(int)>& exists) {
  if (AskYesNo(console, "Apply to all curves in file? y/n", 9, 3, 36)) return PassScope{};
  console.WriteAt(fmt::format("Single {}# =       <ret> exits", noun), 10, 3);
  const std::optional<int> single = AskNumber(console, {17, 10, 5, 1}, exists);
  return single ? std::optional(PassScope{single}) : std::nullopt;
}

void ShowPassDot(ui::Console& console, int count) {
  constexpr int kDotsInRow = 40;
  // Four rows of dots, down to the row above the background rates; the runs beyond them go on without one.
  constexpr int kDotRows = 4;
  // Run 0 goes to row 13, column 3, run 39 to column 42 and run 40 to row 14, column 3; run 159 is
  // the last with a dot.
  if (count < kDotsInRow * kDotRows)
    console.WriteProgressAt(".", 13 + count / kDotsInRow, 3 + count % kDotsInRow);
}

bool ShowPass(ui::Console& console, const PassResult& result, std::string_view noun) {
  // After a failure the skipped runs are not mentioned. Skipped runs alone still count as a pass
  // that went to its end.
  if (ShowFailure(console, result.failure)) return false;
  if (result.skipped > 0) {
    ui::ShowNotice(
        console, "Not subtracted",
        fmt::format("{} {}(s) skipped: the background has no counting time.", result.skipped, noun));
  }
  return true;
}

}  // namespace ostrabel::processing
