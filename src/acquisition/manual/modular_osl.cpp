// Shine-down curves on the modular system, where the program steps the card through the time bases.
#include <fmt/core.h>

#include <array>

#include "acquisition/display/take_data_plot.h"
#include "acquisition/manual/card_screen.h"
#include "acquisition/manual/led_settings.h"
#include "acquisition/manual/manual_menu.h"
#include "acquisition/manual/manual_modes.h"
#include "graphics/plot_text.h"
#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::acquisition {
namespace {

using reader::CardStatus;

// The index is the base number that TakeTimeBase also passes to ConfigureCounting and TakeShine to
// the channel ranges, so the order here must match theirs.
constexpr std::array<std::string_view, records::kTimeBaseCount> kTimeBaseNames = {"10 msec ", "100 msec",
                                                                                  "1 sec   ", "10 sec  "};
constexpr int kCountLine = 4;
constexpr int kTimeBaseLine = 5;

// Text is fitted to 16 characters. The line for a point takes 15 of them at its field widths: 3
// for "pt ", 5 for the channel and 7 for the count.
void ShowPanelLine(Station& station, int line, std::string_view text) {
  constexpr int kPanelWidth = 16;
  const graphics::PlotLayout& layout = station.graphics.layout();
  graphics::GraphText(station.graphics.plot().FullViewport(), {layout.Chars(0.5), layout.PanelLineY(line)},
                      records::FitText(text, kPanelWidth), station.graphics.colours().text);
}

std::string CountText(double counts) {
  return records::FormatReal(counts, records::RealFormat::kThreeDigits);
}

/// Shows the dark count of each second until the operator switches the light on.
bool WaitForLight(Station& station, CardScreen& screen) {
  reader::InterfaceCard& card = station.instruments.card;
  // These dark counts go to the panel and not into the curve record. The base set here lasts until
  // TakeTimeBase sets its own.
  card.ConfigureCounting(kOneSecondBase);
  return screen.WaitUntil([&] {
    if (screen.started()) return true;
    if (card.InterfaceStatusBit(CardStatus::kPointReady)) {
      ShowPanelLine(station, kCountLine, CountText(card.ReadInterfaceCounter()));
    }
    return false;
  });
}

/// Adds the channels of one time base to the current curve record. False when the operator aborted.
bool TakeTimeBase(Station& station, CardScreen& screen, int base, int last_channel) {
  reader::InterfaceCard& card = station.instruments.card;
  records::CurveRecord& record = station.data.current_curve();
  card.ConfigureCounting(base);
  ShowPanelLine(station, kTimeBaseLine, kTimeBaseNames[base]);
  return screen.WaitUntil([&] {
    if (!card.InterfaceStatusBit(CardStatus::kPointReady)) return false;
    // Channels run on from one time base to the next through last_point: with last_point at 10 and
    // last_channel at 20, this adds 11 to 20. The caller must pass a last_channel above
    // last_point, because the wait ends on equality, tested after a count is stored.
    const int channel = ++record.last_point;
    const double counts = record.points[channel] = card.ReadInterfaceCounter();
    PlotLivePoint(station, 0, channel, counts);
    // The faster channels pass too quickly to be read.
    if (base >= kOneSecondBase) {
      ShowPanelLine(station, kCountLine, fmt::format("pt {:<5}{:>7}", channel, CountText(counts)));
    }
    return channel == last_channel;
  });
}

bool TakeShine(Station& station, CardScreen& screen) {
  // Set up before the wait, so that the LEDs go off after an abort in the dark or during counting
  // as well as at the end of the curve.
  const SwitchOff light([&] { station.instruments.card.LedsOff(); });
  if (!WaitForLight(station, screen)) return false;

  screen.BeginCurve();
  graphics::ShowGraphStatus(station.graphics.plot(), "Taking data");
  ShowPanelLine(station, kCountLine, "");
  records::CurveRecord& record = station.data.current_curve();
  // Counted channels start at 1, because TakeTimeBase raises last_point before it stores. Point 0
  // is drawn as zero to give the live curve its start.
  record.last_point = 0;
  PlotLivePoint(station, 0, 0, 0);
  const auto ranges = records::TimeBaseChannelRanges(record.time_bases);
  for (int base = 0; base < records::kTimeBaseCount; ++base) {
    // A time base without channels ends no higher than the point already reached and is passed
    // over. With last channels of 10, 10, 40 and 40, the first base takes 1 to 10 and the third 11
    // to 40.
    const bool has_channels = ranges[base].last > record.last_point;
    if (has_channels && !TakeTimeBase(station, screen, base, ranges[base].last)) return false;
  }
  screen.EndCurve();
  return true;
}

void AcquireModularOsl(Station& station, const LedSettings& settings) {
  reader::InterfaceCard& card = station.instruments.card;
  records::CurveRecord& record = station.data.current_curve();
  // The record needs the time bases before TakeShine runs, since the channel ranges are worked out
  // from it. In this mode ramp_rate holds the LED current.
  record.time_bases = settings.time_bases();
  record.ramp_rate = settings.led_current();
  card.Reset();
  card.SetMode(0);
  CardScreen screen(station,
                    {'O', "OSL  on", "Start OSL ", [&] { card.SetLedCurrent(settings.led_current()); }});
  if (!TakeShine(station, screen)) return;

  // Here the rate comes from the 20 second count alone, as the record has it, and every signal is subtracted.
  const OslBackground background = station.osl_background;
  // The background was copied before this call and is put back after it, so whatever storing does
  // to it does not last. An aborted curve has already returned and is not stored.
  if (!StoreCurrentCurve(station)) return;
  station.osl_background = background;
  station.curves.subtraction_due = record.measurement;
  screen.Review();
}

}  // namespace

ModeEnd ModulOSLTake(Station& station) {
  station.short_form_printing = true;
  station.print_mode = PrintMode::kLongForm;
  LedSettings settings(station);

  std::vector<ui::MenuItem> items = ModularMenuItems();
  // G becomes the third item, which needs ModularMenuItems to return at least two.
  items.insert(items.begin() + 2, {'G', "G(et background"});
  const auto show_settings = [&] {
    settings.ShowPanel();
    ShowShortFormPrinting(station, 17);
    if (!station.osl_background.known) {
      station.console.WriteAttrAt(" Get BG before taking OSL data! ", 24, 6, ui::kReverse);
    }
  };
  return RunManualMode(station, {.title = "TAKE OSL DATA",
                                 .routine = "ModulOSLTake",
                                 .osl = true,
                                 .items = std::move(items),
                                 .commands = {{'C', [&] { settings.ChangeOslParameters(); }},
                                              {'G', [&] { settings.MeasureBackground(); }}},
                                 .show_settings = show_settings,
                                 .measure = [&] { AcquireModularOsl(station, settings); },
                                 .file_prepared = [&] { settings.FollowBlock(); }});
}

}  // namespace ostrabel::acquisition
