#include "acquisition/display/text_status_panel.h"

#include <fmt/core.h>

#include "acquisition/display/panel_texts.h"
#include "acquisition/display/status_texts.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

using reader::ReaderState;

constexpr int kPanelWidth = 17;
constexpr int kFirstCommandRow = 13;

/// The reader reports the plate only to 4 degrees, but its distance from the set point to a tenth.
double PlateTemperature(const Station& station) {
  const ShownValues& shown = station.panel.shown();
  const bool error_in_range = shown.temperature_error >= 1 && shown.temperature_error <= 254;
  const bool regulated = station.status().Has(reader::StatusFlag::kOvenEnable);
  if (!error_in_range || !regulated) return station.status().temperature();
  const bool heating = shown.state == ReaderState::kPreheat || shown.state == ReaderState::kPreheatHold ||
                       shown.state == ReaderState::kRampAfterStage || shown.state == ReaderState::kHold;
  const int set_point = heating ? (shown.point + 1) * records::kPointSpacing
                                : station.osl_block().time_bases.sample_temperature;
  return set_point + station.status().temperature_error();
}

void ShowStateLine(Station& station, const PanelChanges& changes) {
  ui::Console& console = station.console;
  const ShownValues& shown = station.panel.shown();
  const std::string_view label = StateLabel(shown.state, PanelForm::kText);
  if (changes.state && !label.empty()) DrawStatusText(station, label);
  if (shown.state == ReaderState::kOslShine) {
    constexpr std::string_view kSeconds[] = {"0.01", " 0.1", "   1", "  10"};
    if (const auto base = TimeBaseOf(station.step, shown.point)) console.WriteAt(kSeconds[*base], 3, 4);
  }
  if (changes.time) {
    const std::string time = fmt::format("{:4}", shown.time);
    console.WriteAt(time, 3, kPanelWidth + 1 - static_cast<int>(time.size()));
  }
  if (changes.counts) console.WriteAt(CountsText(shown.counts), 3, 11);
}

void ShowIndicators(Station& station, const Indicators& changed) {
  for (int indicator = 0; indicator < kIndicatorCount; ++indicator) {
    if (!changed[indicator]) continue;
    const int row = kFirstCommandRow + CommandRowOf(indicator);
    station.console.WriteAttrAt(station.console.ReadScreenText(2, row, 2), row, 2,
                                station.panel.shown().indicators[indicator] ? ui::kReverse : ui::kNormal);
  }
}

}  // namespace

void DrawOslStatusLabels(Station& station, std::string_view title) {
  station.console.WriteAttrAt(fmt::format("{:^{}}", title, kPanelWidth), 1, 1, ui::kReverse);
  station.console.WriteAttrAt("sample    pt     ", 2, 1, ui::kReverse);
  station.console.WriteAt("T=      C        ", 4, 1);
  station.console.WriteAt("    uHg         V", 5, 1);
  station.panel.full_redraw = true;
}

void ShowOslStatusPanel(Station& station, const PanelChanges& changes) {
  ui::Console& console = station.console;
  const ShownValues& shown = station.panel.shown();
  if (changes.position) console.WriteAt(fmt::format("{:2}", shown.position), 2, 8);
  if (changes.point) console.WriteAt(fmt::format("{:3}", shown.point), 2, 15);
  ShowStateLine(station, changes);
  console.WriteAt(records::FormatFixed(PlateTemperature(station), 6, 1), 4, 3);
  if (changes.vacuum && station.system_type() != records::SystemType::kQX80) {
    console.WriteAt(VacuumText(shown.vacuum), 5, 1);
  }
  if (changes.high_voltage) {
    console.WriteAt(fmt::format("{:5}", records::Round(station.status().high_voltage())), 5, 12);
  }
  // It shares its row with the messages, any of which wipes it.
  if (changes.errors || shown.errors != 0) {
    console.WriteAt(records::PadRight(shown.errors != 0 ? fmt::format("error: {:4}", shown.errors) : "", 11),
                    25, 70);
  }
  ShowIndicators(station, changes.indicators);
}

}  // namespace ostrabel::acquisition
