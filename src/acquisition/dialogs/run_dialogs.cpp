/*
 * Holds the questions and notes that go with a run: batch preheating, the disk number and the OSL
 * time bases. The preheat dialog draws over the plot through QuestionBox, which repeats a question
 * until the number is in range; the disk number is asked on the text console. The screen table and
 * the printed line of time bases both take their channels from TimeBaseChannelRanges, so they
 * agree for the same run.
 */
#include "acquisition/dialogs/run_dialogs.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "graphics/graph_input.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

/// A box over the plot, with numbered lines for questions.
class QuestionBox {
 public:
  // The box reaches from 38 to 13 text heights above the plot's lower edge, but stays inside the
  // top and right edges. With a text height of 8 and the lower edge at 400, that is 96 to 296.
  explicit QuestionBox(graphics::Graphics& graphics) : graphics_(graphics), layout_(graphics.layout()) {
    const int bottom = layout_.plot_bottom() - layout_.TextHeights(13);
    corner_ = {layout_.plot_left + layout_.Chars(3),
               std::max(layout_.plot_bottom() - layout_.TextHeights(38), layout_.plot_top() + 1)};
    right_ = std::min(layout_.plot_left + layout_.Chars(53), layout_.plot_right() - 1);
    Fill(corner_, std::max<double>(bottom, Place(kLines + 2).y));
  }

  void Write(int line, std::string_view text) {
    graphics_.plot().FullViewport().Text(Place(line), text, graphics_.colours().text);
  }

  /// Asks until the number typed is at least `lowest` and below `limit`.
  double Ask(int line, std::string_view prompt, double lowest, double limit) {
    // There is no cancel here, and `lowest` must be below `limit`, or the loop cannot end.
    for (;;) {
      Fill(Place(line), Place(line).y + layout_.text_height - 1);
      const double number = graphics::GraphInputReal(graphics_, prompt, Place(line));
      if (number >= lowest && number < limit) return number;
    }
  }

  /// A position below the limit is one of the reader's, so a fraction is dropped rather than rounded up.
  int AskPosition(int line, std::string_view prompt, int lowest, int limit) {
    // With 48 positions, 47.9 gives 47, where rounding would give 48, one too many.
    return static_cast<int>(std::trunc(Ask(line, prompt, lowest, limit)));
  }

 private:
  static constexpr int kLines = 10;

  [[nodiscard]] graphics::Point Place(int line) const {
    return {corner_.x + layout_.Chars(2.5), corner_.y + line * layout_.line_pitch};
  }

  void Fill(graphics::Point from, double bottom) {
    graphics_.plot().FullViewport().Bar(from, {right_, bottom}, graphics_.colours().frame);
  }

  graphics::Graphics& graphics_;
  const graphics::PlotLayout& layout_;
  graphics::Point corner_;
  int right_ = 0;
};

}  // namespace

void ShowTimeBaseTable(ui::Console& console, const records::OslTimeBaseGroup& group, int col, int row) {
  constexpr std::string_view kNames[] = {" 10 msec ", " 100 msec", " 1 sec   ", " 10 sec  "};
  const auto ranges = records::TimeBaseChannelRanges(group);
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    const int count = group.points[base];
    const std::string range =
        count == 0 ? "" : fmt::format("{:8} to{:3}", ranges[base].first, ranges[base].last);
    // A range takes 14 cells (8 + 3 + 3), and a base without points writes 14 blanks, so that an
    // older range on the screen is overwritten.
    console.WriteAt(fmt::format("{:2}{}{:14}", count, kNames[base], range), row + base, col);
  }
}

void PrintOslTimeBases(Station& station, const records::BatchRecord& run) {
  std::string line;
  if (run.run_kind == records::kInfraredRunKind) {
    // Power is on a scale of 0 to 255: 128 prints as 50.2%.
    line = fmt::format("Output power:{}%max ", records::FormatFixed(run.power * 100.0 / 255, 5, 1));
  }
  line += fmt::format("OSL taken at {} C. Channels  ", run.time_bases.sample_temperature);
  const auto ranges = records::TimeBaseChannelRanges(run.time_bases);
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    // A ramped run prints its temperature but no channel ranges.
    if (run.time_bases.points[base] == 0 || records::IsRampedOslRun(run)) continue;
    line += fmt::format("{}{:3}-{:2}", kPrintedTimeBases[base], ranges[base].first, ranges[base].last);
  }
  BeginCondensedLine(station, line);
  EndCondensedLine(station);
}

std::optional<PreheatSettings> BatchPreheatDialog(Station& station) {
  const records::SystemParameters& parameters = station.parameters();
  // One past the highest position, as Ask excludes its limit.
  const int positions = records::HighestPosition(parameters.system_type) + 1;
  const int first_position = parameters.system_type == records::SystemType::kQX55 ? 1 : 0;
  QuestionBox box(station.graphics);
  box.Write(1, "Set batch preheating parameters");

  PreheatSettings settings{.heating = {.rate = kPreheatRate, .low_temperature = parameters.cool_temperature}};
  settings.first_position = box.AskPosition(3, "Position# to start ?= ", first_position, positions);
  // Asked from the first position upwards, so the range is never reversed; the same number twice
  // gives a single position.
  settings.last_position = box.AskPosition(4, "Position# to stop ?= ", settings.first_position, positions);
  // With a maximum of 0 no number would be in range and Ask would never return; the limit of 1
  // lets 0 through.
  const double temperature =
      box.Ask(5, "Preheat at (C) ?= ", 0, std::max(parameters.ramp_max_temperature, 1));
  // Never below the cooling temperature, which is also low_temperature: with 60 there, an entry of
  // 20 becomes 60.
  settings.heating.end_temperature = std::max(records::Round(temperature), parameters.cool_temperature);
  const double seconds = box.Ask(6, "Preheating time (sec) ?= ", 0, records::kMaxInt16 + 1);
  // An entry of 32767.6 is in range but rounds to 32768, which the cap brings back to 32767.
  settings.heating.hold_time = std::min(records::Round(seconds), records::kMaxInt16);

  // When this holds, G is not offered, and typing it returns no settings, as a cancel does.
  const bool must_go_on = records::HasCarousel(parameters.system_type) && station.program_opens_files;
  box.Write(9, fmt::format("C(ancel,  {}P(reheat and go {}", must_go_on ? "" : "G(o preheat,  ",
                           parameters.osl_data_mode ? "OSL" : "TL"));
  box.Write(10, "Select one from above ?= ");
  const char key = station.console.GetKey();
  if (key != 'G' && key != 'P') station.console.SetLastKey(ui::kNoKey);
  if (key != 'P' && (key != 'G' || must_go_on)) return std::nullopt;

  settings.then_go = key == 'P';
  reader::LampPort& lamp = station.instruments.lamp;
  // Reached only once the preheat is accepted; a cancelled dialog leaves the lamp as it is.
  if (parameters.lamp_power_switch && lamp.LampIsOn()) lamp.SetLamp(false);
  return settings;
}

// Returns true for I, even at the cap of 32767, and for C; otherwise `disk` is left alone.
bool ChangeDiskNumber(ui::Console& console, int& disk) {
  ui::DrawFrame(console, {11, 11, 40, 8}, "Change Disk Number");
  const char key = ui::RunMenu(
      console, {.col = 16,
                .row = 13,
                .items = {{'I', "I(ncrement disk# or <SPACE>"}, {'N', "N(o change"}, {'C', "C(hange it"}},
                .space_key = 'I'});
  if (key == 'I') disk = std::min(disk + 1, records::kMaxInt16);
  if (key != 'C') return key == 'I';

  std::optional<int> typed;
  // An entry that gives no number, or a negative one, is asked again; 0 is accepted.
  while (!typed || *typed < 0) {
    ui::ClearRect(console, {12, 17, 38, 1});
    console.WriteAt("New disk# ?=   ", 17, 14);
    console.GotoXY(27, 17);
    typed = ui::ReadInteger(console, ui::Entry::kLine);
  }
  disk = *typed;
  return true;
}

}  // namespace ostrabel::acquisition
