// Glow curves on the modular system, where the card's ramp generator does the heating and the program
// listens.
#include "acquisition/display/take_data_plot.h"
#include "acquisition/manual/card_screen.h"
#include "acquisition/manual/manual_menu.h"
#include "acquisition/manual/manual_modes.h"
#include "graphics/plot_text.h"

namespace ostrabel::acquisition {
namespace {

using reader::CardStatus;

// Ends when the card reports a running ramp, whatever started it. That is tested before the
// counter, so a count that is ready once the ramp runs is left for FollowRamp.
bool WaitForRamp(reader::InterfaceCard& card, CardScreen& screen) {
  card.SetXDac(0);
  return screen.WaitUntil([&] {
    if (card.InterfaceStatusBit(CardStatus::kRampRunning)) return true;
    // A count from before the ramp must not become its first point.
    if (card.InterfaceStatusBit(CardStatus::kPointReady)) std::ignore = card.ReadInterfaceCounter();
    return false;
  });
}

/// Fills the current curve record from the running ramp. False when the operator aborted.
bool FollowRamp(Station& station, CardScreen& screen) {
  reader::InterfaceCard& card = station.instruments.card;
  records::CurveRecord& record = station.data.current_curve();
  // Starting at -1 puts the first count in point 0, unlike the shine-down curves, whose channels
  // start at 1.
  record.last_point = -1;
  return screen.WaitUntil([&] {
    if (!card.InterfaceStatusBit(CardStatus::kRampRunning)) return true;
    // A full record takes no more counts, but the wait goes on until the card reports that the
    // ramp has ended.
    if (record.last_point < records::kLastPoint && card.InterfaceStatusBit(CardStatus::kPointReady)) {
      const int point = ++record.last_point;
      record.points[point] = card.ReadInterfaceCounter();
      PlotLivePoint(station, 0, point, record.points[point]);
    }
    return false;
  });
}

enum class RampEnd { kSignal, kBackground, kAborted };

RampEnd TakeRamp(Station& station, CardScreen& screen) {
  reader::InterfaceCard& card = station.instruments.card;
  const bool external = station.parameters().ramp_mode == records::RampMode::kExternalSingle;
  // With an external single ramp the program itself must stop the generator and zero the DAC,
  // after an abort too. In the other ramp modes this does nothing.
  const SwitchOff heating([&] {
    if (!external) return;
    card.SetRampGenerator(false);
    card.SetXDac(0);
  });
  if (!WaitForRamp(card, screen)) return RampEnd::kAborted;

  screen.BeginCurve();
  if (external) card.SetRampGenerator(true);
  graphics::ShowGraphStatus(station.graphics.plot(), "Taking data");
  // The bit is read once the ramp runs. It can turn the record into a background but not back into
  // a signal: when the bit is set, measurement keeps the value it had.
  const bool background = !card.InterfaceStatusBit(CardStatus::kSignalRamp);
  if (background) station.data.current_curve().measurement = false;
  if (!FollowRamp(station, screen)) return RampEnd::kAborted;
  screen.EndCurve();
  return background ? RampEnd::kBackground : RampEnd::kSignal;
}

void AcquireModularTl(Station& station) {
  reader::InterfaceCard& card = station.instruments.card;
  card.Reset();
  card.SetMode(0);
  card.SetPointSpacing(station.data.current_curve().point_spacing);
  CardScreen screen(station, {'R', "Ramp on", "Start ramp", [&] { card.SetRampGenerator(true); }});

  RampEnd end{};
  // In repeat mode a signal leads to another ramp, and the loop ends with the first background or
  // when the run list is full. A signal followed by a background makes two passes. An abort or a
  // write error returns at once and skips the review, but curves stored in earlier passes stay
  // stored.
  do {
    end = TakeRamp(station, screen);
    if (end == RampEnd::kAborted || !StoreCurrentCurve(station)) return;
    graphics::ShowGraphStatus(station.graphics.plot(), "Awaiting BG");
  } while (end == RampEnd::kSignal && RepeatsRamps(station) && !station.data.runs().full());
  screen.Review();
}

}  // namespace

ModeEnd ModTakeData(Station& station) {
  station.short_form_printing = false;
  const auto show_settings = [&] {
    ShowShortFormPrinting(station, 1);
    ShowBackgroundAdvice(station, " Make this Curve a BG for proper subtraction! ");
  };
  return RunManualMode(station, {.title = "TAKE DATA",
                                 .routine = "ModTakeData",
                                 .exit_question_col = 6,
                                 .items = ModularMenuItems(),
                                 .show_settings = show_settings,
                                 .measure = [&] { AcquireModularTl(station); }});
}

}  // namespace ostrabel::acquisition
