/*
 * Turns the step in station.step into reader commands. A glow curve is one heating program, loaded
 * and then started by StartGlow. A shine takes two calls: PrepareShine brings lamp, preheat,
 * channels and plate temperature in order, and StartShine aims, selects the source and lights it;
 * between grains of one disk, PrepareNextGrain stands in for PrepareShine. The waits on the way
 * watch for the operator, and a false from one of them is passed straight up, so the light is not
 * switched on after it.
 */
#include "acquisition/batch/start_measurement.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "acquisition/display/status_texts.h"
#include "acquisition/operations/lamp.h"
#include "acquisition/operations/preheat.h"
#include "acquisition/operations/watches.h"
#include "acquisition/osl/osl_settings.h"

namespace ostrabel::acquisition {
namespace {

namespace command = reader::command;
using namespace std::chrono_literals;
using records::BatchRecord;

// Lower bound for the plate after a step that only preheats, whatever the next shine asks for.
constexpr int kCoolestPlate = 25;
/// The plate is left this far below the temperature of the next shine.
constexpr int kShineApproach = 5;

// The remainder is the source number within the shine kinds. It also goes to the filter wheel as
// the filter to select.
int LightSourceOf(const BatchRecord& step) { return step.run_kind % records::kFirstOslRunKind; }
bool IsInfrared(const BatchRecord& step) { return LightSourceOf(step) == records::kInfraredSource; }

// Looks one past the run index. Holds must be asked first, since it guards the table access. After
// the last step, or before a step that is no shine, the temperature of the station's own OSL block
// is used.
int NextShineTemperature(const Station& station) {
  const programs::BatchTable& table = station.table;
  const int next = table.program_run_index + 1;
  const bool is_shine = table.Holds(next) && IsRunRecord(table[next]) && IsOslRun(table[next]);
  return (is_shine ? table[next].time_bases : station.osl_block().time_bases).sample_temperature;
}

/// Lights the lamp for a shine by LEDs, and lets it steady; "Stabilizing lamp" shows after the first
/// `announced` seconds of that. An infrared shine has the lamp off.
bool LightLamp(Station& station, int announced) {
  reader::LampPort& lamp = station.instruments.lamp;
  if (IsInfrared(station.step)) SwitchLampOff(station);
  // A lamp that already burns is not steadied again, so the repeated call through PrepareNextGrain
  // costs no wait.
  if (IsInfrared(station.step) || !station.parameters().lamp_power_switch || lamp.LampIsOn()) return true;

  const reader::Watch watch{.interrupted = [&] { return PollAcquisition(station); }};
  const int steadying = station.parameters().lamp_stabilisation_time;
  // Splits the steadying time in two parts that add up to it: 30 seconds with `announced` 1 gives
  // 1 and 29, and 0 seconds gives 0 and 0. `announced` must not be negative, or the clamp has no
  // valid range.
  announced = std::clamp(steadying, 0, announced);
  ShowBottomMessage(station, "OSL lamp on");
  lamp.SetLamp(true);
  bool steady = WaitSeconds(station.link(), announced, watch);
  if (steady) {
    ShowStatusText(station, "Stabilizing lamp");
    steady = WaitSeconds(station.link(), steadying - announced, watch);
  }
  // Reached after an interrupted wait too, so the message does not outlive the attempt.
  ShowBottomMessage(station, "");
  return steady;
}

// The number of points comes from the current curve's header, not from the step. The header must
// therefore be filled in first; for a ramped shine it holds the raw points already spread over the
// time bases.
void SendChannels(Station& station) {
  reader::ReaderLink& link = station.link();
  if (IsRampedOslRun(station.step)) {
    link.SendCommand(command::ChannelTime(PowerRampOf(station.step).raw_point_ms));
  } else if (station.system_type() == records::SystemType::kQX80) {
    link.SendCommand(command::kStandardChannelTimes);
  }
  link.SendCommand(command::Channels(station.data.current_curve().time_bases.points));
}

// Waits out the estimated warm-up before it looks for a steady reading. On success the hold stays
// on for the shine; when either wait fails it is ended here, so the plate is not left hot.
bool HoldSampleTemperature(Station& station) {
  reader::ReaderLink& link = station.link();
  const int temperature = station.step.time_bases.sample_temperature;
  const reader::Watch watch = AcquisitionWatch(station);
  link.SendCommand(command::HoldTemperature(temperature));
  if (WaitSeconds(link, WarmUpSeconds(temperature), watch) && WaitForSteadyTemperature(link, watch))
    return true;
  link.SendCommand(command::kEndHold);
  return false;
}

/// A scanner that does not answer costs a beep, and the step goes on.
bool TellScanner(Station& station, std::string_view text, platform::Duration limit) {
  const reader::WaitEnd end =
      CommandScanner(station.link(), text, limit, AcquisitionWatch(station),
                     [&](std::string_view reply) { ShowBottomMessage(station, reply); });
  if (end == reader::WaitEnd::kTimedOut) station.console.Beep();
  return end != reader::WaitEnd::kInterrupted;
}

// Without the matching attachment there is nothing to send, and that counts as success. Only the
// filter wheel is waited for, which keeps the light from being switched on before its cycle is
// over.
bool SelectLightSource(Station& station) {
  reader::ReaderLink& link = station.link();
  const records::OslAttachments& attachments = station.osl_block().attachments;
  if (IsInfrared(station.step)) {
    if (attachments.beam_switch_leds) link.SendCommand(command::kBeamToLeds);
  } else if (attachments.filter_wheel) {
    link.SendCommand(command::kBeamToFilterWheel);
    link.SendCommand(command::Filter(LightSourceOf(station.step)));
    return WaitBusyCycle(link, AcquisitionWatch(station));
  }
  return true;
}

// A ramped shine is given its power step, and a steady one its level converted from the step's
// power.
void SwitchLightOn(Station& station) {
  const BatchRecord& step = station.step;
  const command::Light light = IsInfrared(step) ? command::Light::kInfrared : command::Light::kOther;
  station.link().SendCommand(IsRampedOslRun(step) ? command::RampedShine(PowerRampOf(step).power_step, light)
                                                  : command::Shine(command::PowerLevel(step.power), light));
}

}  // namespace

// Sends the program and returns without waiting; following the curve is left to the caller. In
// regenerative mode the lamp is not touched.
void StartGlow(Station& station) {
  const BatchRecord& step = station.step;
  const records::SystemParameters& parameters = station.parameters();
  reader::ReaderLink& link = station.link();
  if (station.mode.regenerative()) {
    BeginCondensedLine(station, fmt::format("Preheating Pos {} {}sec at temp {}  and taking TL",
                                            step.position, step.preheat_time, step.preheat_temperature));
    EndCondensedLine(station);
  } else if (!parameters.lamp_during_tl) {
    SwitchLampOff(station);
  }

  // Any other letter in the step means that the kind set in the OSL block applies.
  const bool has_kind = step.preheat_type == 'S' || step.preheat_type == 'W';
  command::PreheatStage stage{.kind = has_kind ? step.preheat_type : station.osl_block().preheat_type};
  // A negative preheat was given by an earlier run, and a background gets none.
  if (step.measurement && step.preheat_temperature >= 0 && step.preheat_time >= 0) {
    stage.temperature = step.preheat_temperature;
    stage.time = step.preheat_time;
  }
  command::Heating heating{.rate = step.ramp_rate, .end_temperature = step.max_temperature};
  // A glow curve must end above its preheat: an end of 500 after a preheat at 220 is measured,
  // while an end of 220 after the same preheat is only held.
  if (step.max_temperature > stage.temperature) {
    heating.low_temperature = parameters.cool_temperature;
    link.SendCommand(command::GlowProgram(heating, stage));
  } else {
    heating.hold_time = stage.time;
    // Cools just far enough for what follows: a next shine at 125 gives 120, and one at 20 gives
    // 25, because 15 is below the coolest plate.
    heating.low_temperature = std::max(kCoolestPlate, NextShineTemperature(station) - kShineApproach);
    link.SendCommand(command::PreheatOnlyProgram(heating, stage.kind));
  }
  link.SendCommand(command::kStartHeating);
}

bool PrepareShine(Station& station) {
  const BatchRecord& step = station.step;
  if (station.scanning() && !TellScanner(station, command::kScannerToStart, 15s)) return false;
  // A lamp that would idle through a long preheat is lit after it.
  const bool lit_before_preheat = step.preheat_time <= station.parameters().lamp_max_idle_time;
  // An infrared shine passes here however long its preheat is, because for it LightLamp switches
  // the lamp off, and that should come before the heating.
  if ((lit_before_preheat || IsInfrared(step)) && !LightLamp(station, 0)) return false;
  // A step that was broken off after its preheat goes on without heating its sample again.
  const bool preheat = step.preheat_temperature > 0 && !station.step_progress.preheated;
  // A preheat temperature of zero or below means no heating in this step.
  if (preheat && !PreheatForStep(station)) return false;
  // Lights the lamp now if it was held back for the preheat, and otherwise finds it burning. The
  // hold comes last, after the preheat is over.
  return PrepareNextGrain(station) && HoldSampleTemperature(station);
}

// Sends no hold command, since the one from PrepareShine is meant to last for the whole disk.
bool PrepareNextGrain(Station& station) {
  if (!LightLamp(station, 1)) return false;
  SendChannels(station);
  return true;
}

// Without a grain the scanner is left alone. With one, the aim and the settling are separate
// commands, each with up to two seconds to answer.
bool StartShine(Station& station, std::optional<int> grain) {
  if (grain && !(TellScanner(station, command::ScannerToGrain(*grain), 2s) &&
                 TellScanner(station, command::kScannerSettle, 2s))) {
    return false;
  }
  if (!SelectLightSource(station)) return false;
  // Comes after the last wait that can be interrupted, so a start broken off earlier leaves the
  // data mode unchanged.
  if (station.system_type() == records::SystemType::kQX80 && station.parameters().short_data_enabled) {
    station.link().SwitchShortData(true);
  }
  SwitchLightOn(station);
  return true;
}

// Repeats only the source and the light. The aim, the channels, the data mode and the plate
// temperature are taken to stand from the first attempt.
bool RestartShine(Station& station) {
  if (!SelectLightSource(station)) return false;
  SwitchLightOn(station);
  return true;
}

}  // namespace ostrabel::acquisition
