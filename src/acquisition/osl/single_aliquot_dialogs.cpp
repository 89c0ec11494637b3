// The OSL parameter dialogs of the regenerative and the additive method.
#include <fmt/core.h>

#include <algorithm>

#include "acquisition/osl/dialog_fields.h"
#include "acquisition/osl/osl_dialogs.h"
#include "acquisition/osl/osl_settings.h"
#include "records/numbers.h"
#include "records/text.h"
#include "ui/frames.h"

namespace ostrabel::acquisition {
namespace {

using records::RampMode;

constexpr int kTextCol = 50;
constexpr int kTextWidth = 29;
constexpr int kWindowStartCol = 63;
constexpr int kWindowEndCol = 73;
constexpr double kLongestSarShine = 610;

void ShowLine(Station& station, int row, std::string_view text) {
  station.console.WriteAt(records::FitText(text, kTextWidth), row, kTextCol);
}

// Reads everything back from the block, so a number that was limited or refused shows as what is
// really kept. The rate is the one stored for the selected light source.
void ShowSarValues(Station& station) {
  const records::OslParameterBlock& block = station.osl_block();
  const std::string power = PowerText(block);
  ShowLine(station, 7, fmt::format("Sample temperature= {:3}C", block.time_bases.sample_temperature));
  ShowLine(station, 8, "deVice: " + OslDeviceLabel(block));
  // PowerText is empty when the block has no light source, and the line then shows 0.
  ShowLine(station, 9, fmt::format("Output power= {}% max", power.empty() ? "0" : power));
  ShowLine(station, 10, fmt::format("bgd Countrate= {:6.1f} cps", block.background_rate()));
}

void ShowSeconds(ui::Console& console, int row, int col, double seconds) {
  console.WriteAt(fmt::format("{:6.2f}", seconds), row, col);
}

// Works out the time bases anew from the shine time and the two windows, so it has to be called
// after a change to any of them. If they allow no plan, ERROR appears in place of the table.
void ShowSarTimeBase(Station& station) {
  ui::Console& console = station.console;
  records::SystemParameters& parameters = station.parameters();
  const records::OslTimeBasePlan plan = records::PlanSarTimeBases(parameters);
  console.WriteAt(fmt::format("{:6.2f} sec ", parameters.sar_shine_time), 4, kWindowStartCol);
  int row = 5;
  for (const auto& window : {parameters.sar_luminescence_window, parameters.sar_background_window}) {
    console.WriteAt(fmt::format("{:6.2f}  - {:6.2f}", window.start, window.end), row++, kWindowStartCol);
  }

  ui::DrawFrame(console, {35, 3, 13, 6}, "Time base");
  if (!plan.ok) return console.WriteAt("ERROR", 5, 40);
  constexpr std::string_view kNames[] = {"10ms", "100ms", "1s", "10s"};
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    console.WriteAt(fmt::format("{:2} * {}", plan.points[base], kNames[base]), 4 + base, 37);
  }
}

/// To a hundredth of a second. Where the limits cross, the upper one holds.
double LimitSeconds(double seconds, double lowest, double highest) {
  // Rounding comes first, then the limits: 12.346 between 0 and 10 becomes 12.35 and then 10. The
  // limits can cross when an earliest start lies beyond the shine time; with 12 and 10 the result
  // is 10. std::clamp must not be used here, as it requires limits in order.
  return std::min(std::max(records::Round(seconds * 100) / 100.0, lowest), highest);
}

/// The start has been typed; the end is asked for beside it.
void TakeWindow(Station& station, int row, records::TimeWindow& window, double start, double earliest) {
  const double shine_time = station.parameters().sar_shine_time;
  window.start = LimitSeconds(start, earliest, shine_time);
  ShowSeconds(station.console, row, kWindowStartCol, window.start);
  const std::optional<double> end = ReadSecondNumber(station.console, kWindowEndCol, row, 6);
  // With no second number the old end is kept, but it is still limited by the new start: an end of
  // 1.00 with a start of 2.00 becomes 2.00. The start must therefore be stored first.
  window.end = LimitSeconds(end.value_or(window.end), window.start, shine_time);
  ShowSarTimeBase(station);
}

}  // namespace

void ChangeSarOslParameters(Station& station) {
  records::SystemParameters& parameters = station.parameters();
  const auto take_shine_time = [&](double seconds) {
    parameters.sar_shine_time = LimitSeconds(seconds, 0, kLongestSarShine);
    ShowSarTimeBase(station);
  };
  const auto take_luminescence = [&](double start) {
    TakeWindow(station, 5, parameters.sar_luminescence_window, start, 0);
  };
  // The background window may not start before the luminescence window ends, so that end is passed
  // as the earliest start.
  const auto take_background = [&](double start) {
    TakeWindow(station, 6, parameters.sar_background_window, start, parameters.sar_luminescence_window.end);
  };
  // The fields hold these lambdas, which refer to local variables. That works because RunOslDialog
  // returns only when the dialog is over.
  const auto show = [&] { ShowSarValues(station); };
  std::vector<DialogField> fields = {
      {kWindowStartCol, 4, 10, take_shine_time},    {kWindowStartCol, 5, 8, take_luminescence},
      {kWindowStartCol, 6, 8, take_background},     TemperatureField(station, {69, 7, 5}, show),
      LightSourceField(station, {58, 8, 13}, show), PowerField(station, {64, 9, 13}, show),
      BackgroundField(station, {65, 10, 10}, show)};
  if (parameters.has_scanner) fields.push_back(SingleGrainField(station, 62, 11));

  ShowSarTimeBase(station);
  RunOslDialog(station, {47, 12, 33, 7}, std::move(fields));
}

bool TakesBackgroundItself(const records::SystemParameters& parameters) {
  // Compares by order, so a ramp mode that comes after kAutomaticOslBackground also counts as
  // automatic. The order of the enumerators matters here.
  return parameters.ramp_mode >= RampMode::kAutomaticOslBackground;
}

// The rows 4 to 9 are the ones that the fields of ChangeSaaOslParameters stand in, so the two must
// be moved together.
void ShowSaaOslValues(Station& station) {
  const records::OslParameterBlock& block = station.osl_block();
  const std::string power = PowerText(block);
  ShowLine(station, 4,
           fmt::format("Pulse time {} msec", records::Round(1000 * block.time_bases.TotalSeconds())));
  ShowLine(station, 5, "Output power= " + (power.empty() ? "0" : power + "%max"));
  ShowLine(station, 6, fmt::format("Sample temp.= {:3}C", block.time_bases.sample_temperature));
  // Comes from the station, not from the block as in ShowSarValues. The background and light
  // source fields set both.
  ShowLine(station, 7, fmt::format("BG countrate= {:4.1f}/sec", station.osl_background.rates[0]));
  ShowLine(station, 8, "OSL device: " + OslDeviceLabel(block));
  ShowLine(station, 9, TakesBackgroundItself(station.parameters()) ? "BG taking: auto" : "BG taking: manual");
}

void ChangeSaaOslParameters(Station& station) {
  records::SystemParameters& parameters = station.parameters();
  const auto show = [&] { ShowSaaOslValues(station); };
  // The pulse is cut to steps of 10 ms, and the redraw shows the time that results: 1234 typed
  // gives {3, 2, 1, 0} and reads 1230 msec.
  const auto take_pulse = [&](double milliseconds) {
    station.osl_block().time_bases.points = PulsePoints(milliseconds);
    show();
  };
  // Both keys do the same: each flips between manual and automatic, whichever is set. Other keys
  // are reported as not taken.
  const auto toggle_background = [&](char key) {
    if (key != '+' && key != '-') return false;
    parameters.ramp_mode = TakesBackgroundItself(parameters) ? RampMode::kManualOslBackground
                                                             : RampMode::kAutomaticOslBackground;
    show();
    return true;
  };
  RunOslDialog(
      station, {47, 11, 33, 7},
      {{61, 4, 10, take_pulse},
       PowerField(station, {64, 5, 10}, show),
       TemperatureField(station, {64, 6, 10}, show),
       BackgroundField(station, {64, 7, 10}, show),
       LightSourceField(station, {62, 8, 13}, show),
       {.col = 61, .row = 9, .take_key = toggle_background, .hint = " + or - to change selection "}});
}

}  // namespace ostrabel::acquisition
