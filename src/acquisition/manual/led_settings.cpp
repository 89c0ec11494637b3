#include "acquisition/manual/led_settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "acquisition/dialogs/field_dialog.h"
#include "acquisition/dialogs/run_dialogs.h"
#include "acquisition/manual/card_screen.h"
#include "records/numbers.h"
#include "ui/frames.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {
namespace {

using records::Round;

constexpr int kHottestSample = 100;

constexpr int kPanelCol = 48;
constexpr int kFirstTimeBaseRow = 5;
constexpr int kCurrentRow = 10;
constexpr int kTemperatureRow = 11;

constexpr int kBackgroundSeconds = 21;
/// A count that is stopped sooner is thrown away.
constexpr int kFewestBackgroundSeconds = 20;

bool AskToCount(ui::Console& console) {
  ui::DrawFrame(console, {46, 16, 30, 9}, "20 Second BG");
  console.WriteAt("Turn on HV and then ", 18, 48);
  console.WriteAt("select. LEDs on in BG", 19, 48);
  return ui::RunMenu(
             console,
             {.col = 50, .row = 20, .items = {{'S', "S(tart BG"}, {'E', "E(xit"}}, .space_key = 'S'}) == 'S';
}

/// Counts per second with the LEDs on. Nothing when the operator stopped the count too soon.
std::optional<double> CountBackground(ui::Console& console, reader::InterfaceCard& card, double led_current) {
  ui::ClearRect(console, {47, 17, 28, 6});
  console.WriteAt("COUNTING..Hit key to Abort", 21, 48);
  console.WriteAt("sec cnts   cum", 18, 48);
  console.FlushInput();

  const SwitchOff light([&] { card.LedsOff(); });
  card.SetLedCurrent(led_current);
  card.ConfigureCounting(kOneSecondBase);
  int seconds = 0;
  double sum = 0;
  const auto counted = [&] {
    if (!card.InterfaceStatusBit(reader::CardStatus::kPointReady)) return false;
    const double counts = card.ReadInterfaceCounter();
    sum += counts;
    console.WriteAt(fmt::format("{:2}{:6.0f}{:6.0f}", ++seconds, counts, sum), 19, 48);
    return seconds == kBackgroundSeconds;
  };
  card.WaitUntil(counted, [&] { return console.KeyOrClickWaiting(); });
  console.FlushKeys();
  if (seconds < kFewestBackgroundSeconds) return std::nullopt;
  return sum / seconds;
}

/// 'O' accepts the rate and 'R' asks for another count.
char JudgeBackground(ui::Console& console, double rate) {
  ui::ClearRect(console, {47, 21, 28, 1});
  console.WriteAt(fmt::format("{:6.1f} photons/sec OK     ", rate), 20, 48);
  console.WriteAt("Repeat", 21, 67);
  console.WriteAt("Escape", 22, 67);
  return ui::MenuChoice(console, 66, 19, "ORE", 'O');
}

}  // namespace

LedSettings::LedSettings(Station& station) : station_(station) {
  station.osl_background = {.rates = {stored_background() / 10.0}};
  LoadBlock();
  HoldTemperature();
}

void LedSettings::LoadBlock() {
  block().time_bases.points = block().time_bases.ClampedPoints();
  group_ = block().time_bases;
  current_ = std::clamp(block().power / 10.0, 0.0, reader::kMaxLedCurrent);
  NoteBlock();
}

void LedSettings::NoteBlock() {
  noted_power_ = block().power;
  noted_group_ = block().time_bases;
}

void LedSettings::FollowBlock() {
  if (block().power != noted_power_ || block().time_bases != noted_group_) LoadBlock();
  if (held_temperature_ != group_.sample_temperature) HoldTemperature();
}

void LedSettings::HoldTemperature() {
  held_temperature_ = group_.sample_temperature;
  station_.instruments.card.SetSampleTemperature(*held_temperature_);
}

void LedSettings::ShowPanel() const {
  ui::Console& console = station_.console;
  ui::DrawFrame(console, {46, 2, 30, 13}, "OSL current parameters");
  console.WriteAt(" # time         channels", 4, kPanelCol);
  ShowTimeBaseTable(console, time_bases(), kPanelCol, kFirstTimeBaseRow);
  console.WriteAt(fmt::format("LED current= {:6.2f} mA", led_current()), kCurrentRow, kPanelCol);
  console.WriteAt(fmt::format("sample temperature={:4}C", time_bases().sample_temperature), kTemperatureRow,
                  kPanelCol);
  console.WriteAt(fmt::format("BG cntrate={:6.1f}/sec", station_.osl_background.rates[0]), 12, kPanelCol);
}

void LedSettings::ChangeOslParameters() {
  std::vector<DialogField> fields;
  const auto add = [&](int col, int row, int width, auto set) {
    fields.push_back({col, row, width, [this, set](double value) {
                        set(value);
                        ShowPanel();
                      }});
  };
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    add(kPanelCol, kFirstTimeBaseRow + base, 3, [this, base](double count) {
      group_.points[base] = std::clamp(Round(count), 0, records::kLastPoint);
      group_.points = group_.ClampedPoints();
      block().time_bases.points = group_.points;
      NoteBlock();
    });
  }
  add(61, kCurrentRow, 6,
      [this](double current) { current_ = std::clamp(current, 0.0, reader::kMaxLedCurrent); });
  add(67, kTemperatureRow, 4,
      [this](double celsius) { group_.sample_temperature = std::clamp(Round(celsius), 0, kHottestSample); });

  FieldDialog dialog(station_.console, {.frame = {45, 15, 33, 8}, .text_col = 47, .reversed_keys = true},
                     std::move(fields));
  while (dialog.Run() == DialogEnd::kOtherParameters) {
    const ui::SavedScreen menu(station_.console);
    EditParameters(station_);
    if (station_.parameters().automated_system()) return;
    menu.Restore();
    FollowBlock();
    ShowPanel();
  }
  HoldTemperature();
  records::CurveRecord& next = station_.data.current_curve();
  next.ramp_rate = current_;
  next.time_bases = group_;
}

void LedSettings::MeasureBackground() {
  ui::Console& console = station_.console;
  while (AskToCount(console)) {
    const std::optional<double> rate = CountBackground(console, station_.instruments.card, led_current());
    if (!rate) return;
    const char verdict = JudgeBackground(console, *rate);
    if (verdict == 'R') continue;
    if (verdict == 'O') {
      station_.osl_background = {.rates = {*rate}, .known = true, .measured = true};
      group_.set_background_rate(*rate);
      block().time_bases = group_;
      block().power = Round(10 * current_);
      stored_background() = std::min(group_.background_tenths, records::kMaxInt16);
      NoteBlock();
      station_.data.current_curve().time_bases = group_;
    }
    return;
  }
}

}  // namespace ostrabel::acquisition
