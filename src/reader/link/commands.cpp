/*
 * Formats the texts that ReaderLink sends, and sends nothing itself. The functions keep no state
 * and put numbers in as given, without a range check, so the caller answers for both the values
 * and the order of sending. Where a Pair comes back, its first text has to go out before its
 * second, which in Preheat, Anneal and QX40Ramp carries the G1 that starts the heating.
 */
#include "reader/link/commands.h"

#include <fmt/core.h>

#include "records/numbers.h"
#include "records/ramp_dividers.h"

namespace ostrabel::reader::command {
namespace {

// Added to the light's code for a ramped shine: infrared goes out as 5 instead of 1, the other
// light as 6 instead of 2.
constexpr int kRampedLightOffset = 4;

int Code(Light light) { return static_cast<int>(light); }

}  // namespace

// The :d makes fmt print a bool as 0 or 1; a plain {} would send the words true and false.
std::string HighVoltage(bool on) { return fmt::format("H{:d} ", on); }
std::string Cooling(bool on) { return fmt::format("C{:d} ", on); }
std::string Purge(bool on) { return fmt::format("P{:d} ", on); }
std::string Vacuum(bool on) { return fmt::format("V{:d} ", on); }
std::string CalibrationLight(bool on) { return on ? "K999 " : "K0 "; }
std::string ShortData(bool on) { return fmt::format("T23 {:d} ", on); }
std::string Detectors(int count) { return fmt::format("T21 {} ", count); }

std::string Advance(int position) { return fmt::format("A{} ", position); }
std::string Jump(int position) { return fmt::format("J{} ", position); }
std::string JumpQX40(int position) { return fmt::format("J {} ", position); }
std::string UnloadAndJump(int position) { return fmt::format("M J{} ", position); }
std::string AdvanceAndUnload(int position) { return fmt::format("A{} M ", position); }

// The stage's kind and temperature are joined without a blank. Rate 5 to 450 with low temperature
// 60 and stage S, 200, 10 gives " @0 O1 L60 D5 R5 S200 10 E450 0 ". The hold time is not used: the
// 0 after E is fixed.
std::string GlowProgram(const Heating& heating, const PreheatStage& stage) {
  return fmt::format(" @0 O1 L{} D5 R{} {}{} {} E{} 0 ", heating.low_temperature, heating.rate, stage.kind,
                     stage.temperature, stage.time, heating.end_temperature);
}

Pair PreheatOnlyProgram(const Heating& heating, char stage_kind) {
  return {fmt::format(" @0 O1 L{} ", heating.low_temperature),
          fmt::format("D5 R{} {}0 0 E{} {} ", heating.rate, stage_kind, heating.end_temperature,
                      heating.hold_time)};
}

Pair Preheat(const Heating& heating, Spacing spacing) {
  return {fmt::format("L{} ", heating.low_temperature),
          fmt::format("@0 O1 C0 P1 D5 R{} W0 0 E{} {} G1 {}", heating.rate, heating.end_temperature,
                      heating.hold_time, spacing == Spacing::kWide ? "   " : "")};
}

Pair Anneal(int temperature, int time, int low_temperature) {
  return {fmt::format("@0 O1 L{} ", low_temperature),
          fmt::format("D5 R20 W0 0 E{} {} G1 ", temperature, time)};
}

Pair QX40Ramp(const Heating& heating) {
  return {fmt::format("D5 R{} E{} 0 ", heating.rate, heating.end_temperature),
          fmt::format("L{} G1 ", heating.low_temperature)};
}

std::string EndPreheat(bool purge) { return Purge(purge) + Cooling(false); }

std::string HoldTemperature(int temperature) { return fmt::format("@{} O1 ", temperature); }

// The double keeps the fraction until Round: byte 100 gives 1605.88 and so level 1606, where
// whole-number division would cut it to 1605. Byte 255 gives exactly 4095.
int PowerLevel(int power_byte) { return records::Round(power_byte * double{kFullPowerLevel} / 255); }

std::string Shine(int level, Light light, Spacing spacing) {
  return fmt::format("U{} {} 1 {}", level, Code(light), spacing == Spacing::kWide ? "  " : "");
}

std::string RampedShine(int step, Light light) {
  return fmt::format("U{} {} 1 ", step, Code(light) + kRampedLightOffset);
}

std::string SteadyLight(int level, Light light) { return fmt::format("N{} {}   ", level, Code(light)); }
std::string SteadyLightOff(Light light) { return fmt::format("N0 {} ", Code(light)); }

// Argument 4 is the minimum width of all four fields, so 5, 10, 20, 100 becomes "X 5 10 20 100 "
// when wide and "X5 10 20 100 " when plain.
std::string Channels(const std::array<int, 4>& counts, Spacing spacing) {
  // The blanks stand outside the wide fields, so that not even a count of three digits runs into its
  // neighbour.
  return fmt::format("X{0:{4}} {1:{4}} {2:{4}} {3:{4}} ", counts[0], counts[1], counts[2], counts[3],
                     spacing == Spacing::kWide ? 2 : 1);
}

std::string ChannelTime(int milliseconds) {
  const records::ByteFactors factors = records::SplitIntoFactors(milliseconds);
  return fmt::format("B{0} {1} {0} {1} {0} {1} {0} {1} ", factors.a, factors.b);
}

std::string Filter(int position) { return fmt::format("[0 {} ", position); }

std::string ResendPoint(int point) { return fmt::format("Q{} ", point); }

std::string Irradiate(int seconds, int elevation) { return fmt::format("I{} {} ", seconds, elevation); }

// Ends in CR instead of a blank, so it suits SendDeviceCommand; SendLine would add a second CR.
std::string ScannerToGrain(int grain) { return fmt::format("]5 {}\r", grain); }

}  // namespace ostrabel::reader::command
