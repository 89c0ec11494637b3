/*
 * Runs one background count on the reader as a chain of stages: high voltage, move, warm-up,
 * source, light on, then the counting itself. A stage that waits reports failure as soon as the
 * view's watch breaks in, and CountBackground then skips the stages after it. All stages read the
 * station's OSL block afresh, so it must stay unchanged from start to end: the light to switch off
 * is worked out from it a second time. Progress goes out through the view's callbacks, and nothing
 * here draws on a screen.
 */
#include "acquisition/osl/background_count.h"

#include <algorithm>

#include "acquisition/osl/osl_settings.h"
#include "records/numbers.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;
using reader::ReaderStatus;
using reader::StatusFlag;

constexpr int kCountSeconds = 20;
constexpr int kSourceSettleSeconds = 2;

bool UsesInfrared(const records::OslParameterBlock& block) {
  return block.light_source == records::kInfraredSource;
}

bool UsesLamp(const records::OslParameterBlock& block) {
  return block.light_source >= 0 && block.light_source < records::kInfraredSource;
}

/// Nothing for a light that is on as soon as it is selected.
std::optional<command::Light> SwitchedLight(const records::OslParameterBlock& block) {
  if (UsesInfrared(block)) return command::Light::kInfrared;
  if (UsesLamp(block) && block.attachments.has_lamp()) return command::Light::kOther;
  return std::nullopt;
}

// Both flags must be set for the voltage to count as on. If either is missing the command is sent,
// and there is no wait here for it to take effect.
void EnsureHighVoltage(Station& station, const BackgroundView& view) {
  if (station.status().Has(StatusFlag::kHvInterlock) && station.status().Has(StatusFlag::kHvEnable)) return;
  view.begin(BackgroundStage::kHighVoltage);
  station.link().SendCommand(command::HighVoltage(true));
}

bool MoveForBackground(Station& station, std::optional<int> position, const BackgroundView& view) {
  station.link().SendCommand(position ? command::Advance(*position) : std::string(command::kSampleToPlatter));
  view.begin(BackgroundStage::kMove);
  return reader::WaitBusyCycle(station.link(), view.watch);
}

// Heating starts before the lamp is looked at, so that both settle during the same wait. The
// steady-temperature check comes only after that time has passed.
bool WarmUp(Station& station, const BackgroundView& view) {
  const int temperature = station.osl_block().time_bases.sample_temperature;
  station.link().SendCommand(command::HoldTemperature(temperature));
  int seconds = WarmUpSeconds(temperature);
  reader::LampPort& lamp = station.instruments.lamp;
  if (station.parameters().lamp_power_switch && UsesLamp(station.osl_block()) && !lamp.LampIsOn()) {
    lamp.SetLamp(true);
    view.begin(BackgroundStage::kLamp);
    // The longer of the two times covers both. At 125 degrees the plate gets 12 s, so a lamp time
    // of 60 s gives a wait of 60 s and not 72.
    seconds = std::max(seconds, station.parameters().lamp_stabilisation_time);
  }
  return reader::WaitSeconds(station.link(), seconds, view.watch) &&
         reader::WaitForSteadyTemperature(station.link(), view.watch);
}

bool SelectSource(Station& station, const BackgroundView& view) {
  const records::OslParameterBlock& block = station.osl_block();
  reader::ReaderLink& link = station.link();
  view.begin(BackgroundStage::kSource);
  // The beam is sent to the filter wheel before the wheel turns, and the wheel's busy cycle must
  // be over before the settling time starts.
  if (UsesLamp(block) && block.attachments.filter_wheel) {
    if (block.attachments.beam_switch_leds) link.SendCommand(command::kBeamToFilterWheel);
    link.SendCommand(command::Filter(block.light_source));
    if (!reader::WaitBusyCycle(link, view.watch)) return false;
  }
  if (UsesInfrared(block) && block.attachments.beam_switch_leds) link.SendCommand(command::kBeamToLeds);
  return reader::WaitSeconds(link, kSourceSettleSeconds, view.watch);
}

// Compares for a different time, not a later one, so a clock that starts again from zero also ends
// the wait.
bool WaitForNextSecond(Station& station, const BackgroundView& view) {
  const int time = station.status().time;
  return reader::WaitForStatus(station.link(), view.watch,
                               [time](const ReaderStatus& status) { return status.time != time; });
}

/// Ends at the turn of a second, since the one in which the light came on is not a whole one.
bool SwitchLightOn(Station& station, const BackgroundView& view) {
  reader::ReaderLink& link = station.link();
  view.begin(BackgroundStage::kCount);
  if (station.system_type() == records::SystemType::kQX80) link.SendCommand(command::kOneSecondCounts);
  if (const auto light = SwitchedLight(station.osl_block())) {
    // Power is kept in tenths of a per cent, so 1000 gives the full level and 500 gives half of
    // it.
    const int level = records::Round(station.osl_block().power * command::kFullPowerLevel / 1000.0);
    link.SendCommand(command::SteadyLight(level, *light));
  }
  link.FlushPort();
  return reader::WaitForStatus(link, view.watch) && WaitForNextSecond(station, view);
}

// Adds up one reading per turn of the reader's clock, for the counters in use. The view gets
// running sums, and the division comes last: 500 counts in 20 s become a rate of 25.0. A broken
// count gives nothing, not an average over fewer seconds.
std::optional<Counts> Count(Station& station, const BackgroundView& view) {
  Counts sums{};
  for (int seconds = 1; seconds <= kCountSeconds; ++seconds) {
    if (!WaitForNextSecond(station, view)) return std::nullopt;
    for (int counter = 0; counter < station.counters(); ++counter)
      sums[counter] += station.status().counts[counter];
    view.counted(seconds, sums);
  }
  for (double& sum : sums) sum /= kCountSeconds;
  return sums;
}

}  // namespace

BackgroundCount CountBackground(Station& station, std::optional<int> position, const BackgroundView& view) {
  reader::ReaderLink& link = station.link();
  link.FlushPort();
  if (!reader::WaitForStatus(link, view.watch)) return {};
  EnsureHighVoltage(station, view);
  if (!MoveForBackground(station, position, view)) return {};
  // The first stage that fails keeps the later ones from running. By now the hold temperature has
  // been sent, so an abort command is needed here, unlike in the returns above.
  if (!WarmUp(station, view) || !SelectSource(station, view) || !SwitchLightOn(station, view)) {
    link.SendCommand(command::kAbortBackgroundCount);
    return {.broken_before_count = true};
  }

  // A count that was broken off takes the same way out as a full one, so light and heating are
  // ended in both cases. The result then has no rates, and broken_before_count stays false.
  BackgroundCount count{.rates = Count(station, view)};
  if (const auto light = SwitchedLight(station.osl_block()))
    link.SendCommand(command::SteadyLightOff(*light));
  link.SendCommand(command::kEndHold);
  return count;
}

}  // namespace ostrabel::acquisition
