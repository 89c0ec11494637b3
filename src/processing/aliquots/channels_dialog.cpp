#include "processing/aliquots/channels_dialog.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/number_prompts.h"

namespace ostrabel::processing {
namespace {

using records::ChannelRange;
using records::kPointSpacing;
using records::TimeWindow;

constexpr int kItemCol = 36;
constexpr int kFromCol = 49;
constexpr int kToCol = 60;
constexpr int kFieldWidth = 6;

constexpr int kLuminescenceRow = 15;
constexpr int kBackgroundRow = 16;
constexpr int kTlPeakRow = 17;
constexpr int kTlBackgroundRow = 18;

std::string TimeText(double seconds) { return records::FormatFixed(seconds, kFieldWidth, 2); }
std::string TemperatureText(int point) { return fmt::format("{:{}}", point * kPointSpacing, kFieldWidth); }

std::string ItemText(std::string_view label, const TimeWindow& window) {
  return fmt::format("{} {} to  {}", label, TimeText(window.start), TimeText(window.end));
}

std::string ItemText(std::string_view label, const ChannelRange& window) {
  return fmt::format("{} {} to  {}", label, TemperatureText(window.first), TemperatureText(window.last));
}

void DrawDialog(ui::Console& console, const records::TimeBasePoints& points, bool tl_norm) {
  constexpr const char* kBases[] = {" 10ms ", "100ms ", "  1s  ", " 10s  "};
  ui::DrawFrame(console, {30, 8, 40, tl_norm ? 14 : 12}, "Channels for computations");
  console.WriteAt("Data recorded", 10, 32);
  console.WriteAt("for channels", 11, 32);
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    console.WriteAt(fmt::format("{}{:3} point(s)", kBases[base], points[base]), 10 + base, 50);
  }
  console.WriteAt("Current limits", 14, 32);
}

double ReadField(ui::Console& console, int row, int col) {
  for (;;) {
    ui::ClearRect(console, {col, row, kFieldWidth, 1});
    console.GotoXY(col, row);
    if (const auto number = ui::ReadReal(console, ui::Entry::kLine)) return *number;
  }
}

TimeWindow ReadTimes(ui::Console& console, int row, double earliest, double total) {
  const auto read = [&](int col, double lowest) {
    // A window time is kept in single precision, as the profile's windows are, so that a time typed halfway
    // between two edges snaps as theirs does.
    const double hundredths = std::nearbyint(ReadField(console, row, col) * 100);
    const double time = static_cast<float>(std::max(lowest, std::min(total, hundredths * 0.01)));
    console.WriteAt(TimeText(time), row, col);
    return time;
  };
  const double start = read(kFromCol, earliest);
  return {start, read(kToCol, start)};
}

ChannelRange ReadTemperatures(ui::Console& console, int row, int top) {
  const auto read = [&](int col, int lowest) {
    const int point =
        std::max(lowest, std::min(top, records::Round(ReadField(console, row, col)) / kPointSpacing));
    console.WriteAt(TemperatureText(point), row, col);
    return point;
  };
  const int first = read(kFromCol, 0);
  return {first, read(kToCol, first)};
}

ui::Menu MenuOf(const WindowTimes& times, const ComputationChannels& channels, bool tl_norm) {
  ui::Menu menu = {kItemCol,
                   kLuminescenceRow,
                   {{'L', ItemText("L(um channel", times.luminescence)},
                    {'B', ItemText("B(GD channel", times.background)}},
                   'E'};
  if (tl_norm) {
    menu.items.push_back({'T', ItemText("T(L peak tmp", channels.tl_peak)});
    menu.items.push_back({'G', ItemText("BG(D TL temp", channels.tl_background)});
  }
  menu.items.emplace_back();
  menu.items.push_back({'E', "Exit "});
  return menu;
}

}  // namespace

void EditComputationChannels(ui::Console& console, const records::RunTable& runs,
                             ComputationChannels& channels, bool tl_norm) {
  const ui::Overlay overlay(console);
  console.NormalVideo();
  const double total = records::OslTimeBaseGroup{.points = channels.time_base_points}.TotalSeconds();
  WindowTimes times = ChannelsToTimes(channels);
  for (char key = ui::kNoKey; key != 'E';) {
    times = TimesToChannels(times, channels);
    DrawDialog(console, channels.time_base_points, tl_norm);
    key = ui::RunMenu(console, MenuOf(times, channels, tl_norm));
    if (key == 'L') times.luminescence = ReadTimes(console, kLuminescenceRow, 0, total);
    if (key == 'B') times.background = ReadTimes(console, kBackgroundRow, times.luminescence.end, total);
    if (key == 'T') channels.tl_peak = ReadTemperatures(console, kTlPeakRow, TlTestDoseTop(runs));
    if (key == 'G')
      channels.tl_background = ReadTemperatures(console, kTlBackgroundRow, channels.tl_peak.first);
  }
}

}  // namespace ostrabel::processing
