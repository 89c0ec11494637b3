/*
 * Lets the operator change the OSL settings of an automated run in place. AutomatedOslForm
 * supplies the fields, and RunOslDialog feeds typed numbers back to its Take methods, which limit
 * the value, store it and redraw their own row. Changes to power, temperature, rate or source also
 * clear the marks on the station's background. The label and the time-base lookup at the end serve
 * other screens as well.
 */
#include "acquisition/osl/osl_dialogs.h"

#include <fmt/core.h>

#include <algorithm>

#include "acquisition/dialogs/run_dialogs.h"
#include "acquisition/osl/dialog_fields.h"
#include "acquisition/osl/osl_settings.h"
#include "acquisition/osl/source_list.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

constexpr int kTextCol = 51;
constexpr int kTextWidth = 27;
constexpr int kHottestAutomatedSample = 250;

// The fields capture `this`, so the form must live until the dialog has ended.
class AutomatedOslForm {
 public:
  explicit AutomatedOslForm(Station& station) : station_(station), block_(station.osl_block()) {}

  std::vector<DialogField> Fields() {
    std::vector<DialogField> fields;
    fields.reserve(records::kTimeBaseCount + 3);
    for (int base = 0; base < records::kTimeBaseCount; ++base) {
      // `base` is captured by value, so that each field keeps its own time base after the loop has
      // moved on.
      fields.push_back({kTextCol, 4 + base, 2, [this, base](double count) { TakeChannels(base, count); }});
    }
    if (station_.parameters().has_scanner) fields.push_back(SingleGrainField(station_, 63, 8));
    fields.push_back({64, 9, 6, [this](double percent) { TakePower(percent); }});
    fields.push_back({70, 10, 4, [this](double degrees) { TakeTemperature(degrees); }});
    fields.push_back({62, 11, 6, [this](double rate) { TakeBackground(rate); }});
    fields.push_back({.col = 62,
                      .row = 12,
                      .echo_width = 2,
                      .take_number = [this](double source) { TakeSource(source); },
                      .on_arrival = [this] { ShowActiveOslSources(station_.console, block_, 48); }});
    return fields;
  }

 private:
  void Show(int row, std::string_view text) {
    station_.console.WriteAt(records::FitText(text, kTextWidth), row, kTextCol);
  }

  /// A background holds only for the light and temperature that it was counted with.
  void ForgetBackground() { station_.osl_background.known = station_.osl_background.measured = false; }

  void TakeChannels(int base, double count) {
    block_.time_bases.points[base] = std::clamp(records::Round(count), 0, records::kLastPoint);
    ShowTimeBaseTable(station_.console, block_.time_bases);
  }

  void TakePower(double percent) {
    SetPower(block_, percent);
    // Shows the stored power, not the typed one: 12.34 is kept as 123 tenths and appears as 12.3.
    // If the block has no light source, the old power stays and is shown again.
    Show(9, fmt::format("Output power= {:5.1f}%max", block_.power / 10.0));
    ForgetBackground();
  }

  void TakeTemperature(double degrees) {
    block_.time_bases.sample_temperature = std::clamp(records::Round(degrees), 0, kHottestAutomatedSample);
    Show(10, fmt::format("Sample temperature={:4}C", block_.time_bases.sample_temperature));
    ForgetBackground();
  }

  void TakeBackground(double typed) {
    const double rate = LimitBackgroundRate(typed);
    station_.osl_background.rates[0] = rate;
    SetBackgroundRate(block_, rate);
    // A rate of zero goes into the block but leaves the tenths in the time bases as they were.
    if (rate > 0) block_.time_bases.background_tenths = BackgroundTenths(rate);
    ShowBackground();
    ForgetBackground();
  }

  void TakeSource(double source) {
    ChooseLightSource(block_, source);
    const double rate = block_.background_rate();
    if (rate >= 0) {
      // Set here as well because TakeBackground passes over a zero. Otherwise a source with a
      // stored rate of 0 would keep the tenths of the source before it.
      block_.time_bases.background_tenths = BackgroundTenths(rate);
      TakeBackground(rate);
    } else {
      // A source whose rate was never set: the group keeps the rate it has, and no negative rate is used.
      station_.osl_background.rates[0] = 0;
      ShowBackground();
      ForgetBackground();
    }
    Show(12, fmt::format("Active OSL:{} {}", block_.light_source, OslDeviceLabel(block_)));
  }

  void ShowBackground() { Show(11, fmt::format("BG cntrate={:6.1f}/sec", station_.osl_background.rates[0])); }

  Station& station_;
  records::OslParameterBlock& block_;
};

}  // namespace

std::string OslDeviceLabel(const records::OslParameterBlock& block) {
  if (block.light_source >= records::kInfraredSource) {
    return block.attachments.beam_switch_leds ? "IR LEDS(QX2)" : "IR LEDS";
  }
  // The blanks bring the text to 12 characters, the length of "IR LEDS(QX2)", so it covers that
  // label when the source changes. A negative source means none and must not be used as an index,
  // so it shows 0 nm.
  return fmt::format("{:4}nm      ", block.light_source < 0 ? 0 : block.wavelength[block.light_source]);
}

void ChangeAutomatedOslParameters(Station& station) {
  AutomatedOslForm form(station);
  RunOslDialog(station, {47, 13, 33, 8}, form.Fields());
}

void TakeTimeBasesFromProgram(Station& station) {
  // A glow curve has no time bases, and a ramped shine keeps other numbers in their place.
  const auto program = station.table.records();
  const auto shine = std::ranges::find_if(program, [](const records::BatchRecord& run) {
    return IsRunRecord(run) && IsOslRun(run) && !IsRampedOslRun(run);
  });
  // The whole set is taken over, sample temperature and background included. If the program has no
  // such shine, the block keeps its own.
  if (shine != program.end()) station.osl_block().time_bases = shine->time_bases;
}

}  // namespace ostrabel::acquisition
