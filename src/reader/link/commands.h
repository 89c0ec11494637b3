// Every command that the program sends to a reader or to the scanner.
//
// The blanks are part of the protocol as readers know it, odd as some are: each text goes out byte for byte,
// and is one line of the traffic log. Temperatures are in degrees C, and times in seconds.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ostrabel::reader::command {

/// The single-aliquot additive cycle spaces a few commands more widely than the other modes.
enum class Spacing { kPlain, kWide };

// Switches.

[[nodiscard]] std::string HighVoltage(bool on);
[[nodiscard]] std::string Cooling(bool on);
[[nodiscard]] std::string Purge(bool on);
[[nodiscard]] std::string Vacuum(bool on);
[[nodiscard]] std::string CalibrationLight(bool on);
[[nodiscard]] std::string ShortData(bool on);
[[nodiscard]] std::string Detectors(int count);
inline constexpr std::string_view kOvenOff = "O0 ";

// The carousel.

/// Turns to the position and puts its sample on the heater plate.
[[nodiscard]] std::string Advance(int position);
/// Turns to the position and leaves the sample on the platter.
[[nodiscard]] std::string Jump(int position);
[[nodiscard]] std::string JumpQX40(int position);
[[nodiscard]] std::string UnloadAndJump(int position);
[[nodiscard]] std::string AdvanceAndUnload(int position);
inline constexpr std::string_view kSampleToPlatter = "M ";
inline constexpr std::string_view kSampleToPlatterBare = "M";
inline constexpr std::string_view kFirstDisk = "B";

// The lifts and the position recovery of the QX80.

inline constexpr std::string_view kLowerSample = "T11 ";
inline constexpr std::string_view kLowerIrradiator = "T8 ";
inline constexpr std::string_view kSeekPosition = "T5 ";
inline constexpr std::string_view kStepPlatter = "T4 ";
inline constexpr std::string_view kTakePosition = "T2 ";
inline constexpr std::string_view kClearErrors = "_ ";

// Heating.

struct Heating {
  int rate = 0;  ///< Degrees C per second.
  int end_temperature = 0;
  int hold_time = 0;
  int low_temperature = 0;  ///< The run is over when the plate has cooled to this.
};

struct PreheatStage {
  char kind = 'W';  ///< 'W' cools before the ramp, 'S' goes straight on.
  int temperature = 0;
  int time = 0;
};

/// Strings that are sent one after the other.
using Pair = std::array<std::string, 2>;

/// A glow curve of the automated readers, which has no hold. kStartHeating follows.
[[nodiscard]] std::string GlowProgram(const Heating& heating, const PreheatStage& stage);
/// A TL step that only heats and holds. kStartHeating follows.
[[nodiscard]] Pair PreheatOnlyProgram(const Heating& heating, char stage_kind);
/// These start the heating themselves.
[[nodiscard]] Pair Preheat(const Heating& heating, Spacing spacing = Spacing::kPlain);
[[nodiscard]] Pair Anneal(int temperature, int time, int low_temperature);
[[nodiscard]] Pair QX40Ramp(const Heating& heating);
inline constexpr std::string_view kCleanPlate = "R20 W0 0 E500 0 G1 ";

inline constexpr std::string_view kStartHeating = "G1 ";
inline constexpr std::string_view kStopHeating = "G0 ";
inline constexpr std::string_view kEndAnneal = "G0 C0 ";
inline constexpr std::string_view kEndPlateCleaning = "G0 P0 C0 ";
[[nodiscard]] std::string EndPreheat(bool purge);

[[nodiscard]] std::string HoldTemperature(int temperature);
inline constexpr std::string_view kEndHold = "@0 O0 ";

// Light.

enum class Light { kInfrared = 1, kOther = 2 };

inline constexpr int kFullPowerLevel = 4095;
/// The level for a record's power byte, 0 to 255.
[[nodiscard]] int PowerLevel(int power_byte);

[[nodiscard]] std::string Shine(int level, Light light, Spacing spacing = Spacing::kPlain);
/// A long shine whose level grows by `step` with each raw point.
[[nodiscard]] std::string RampedShine(int step, Light light);
inline constexpr std::string_view kShineOff = "U0 1 0 ";

/// Light without a curve, for the background count.
[[nodiscard]] std::string SteadyLight(int level, Light light);
[[nodiscard]] std::string SteadyLightOff(Light light);
inline constexpr std::string_view kAbortBackgroundCount = "N0 0 @0 O0   ";

/// The points on the four time bases, the shortest first.
[[nodiscard]] std::string Channels(const std::array<int, 4>& counts, Spacing spacing = Spacing::kPlain);
/// The same channel time on all four time bases.
[[nodiscard]] std::string ChannelTime(int milliseconds);
inline constexpr std::string_view kStandardChannelTimes = "B1 10 1 100 4 250 40 250 ";
inline constexpr std::string_view kOneSecondCounts = "T22 4 250 ";

inline constexpr std::string_view kBeamToFilterWheel = "[2 0 ";
inline constexpr std::string_view kBeamToLeds = "[2 1 ";
[[nodiscard]] std::string Filter(int position);

[[nodiscard]] std::string ResendPoint(int point);

// Irradiation.

inline constexpr int kLongestExposure = 32767;
[[nodiscard]] std::string Irradiate(int seconds, int elevation);
inline constexpr std::string_view kCancelIrradiation = "I0 0 ";
inline constexpr std::string_view kEndTransfer = "T20 1 ";
inline constexpr std::string_view kEndTransferOnAbort = "T20 1  ";

// Zeroing and parking.

inline constexpr std::string_view kZero = "Z";
inline constexpr std::string_view kEndProgram = "Z M ";
inline constexpr std::string_view kEndTurn = "M P0 C0 H0 O0 J0 ";
inline constexpr std::string_view kShutDown = "O0 C0 P0 ";
inline constexpr std::string_view kShutDownAfterCycles = "C0 P0 O0 ";
inline constexpr std::string_view kEmergencyStop = "O0 P0 C0 M ";

// The single-grain scanner.

inline constexpr std::string_view kScannerToStart = "]0\r";
inline constexpr std::string_view kScannerSettle = "]6 -1 1\r";
[[nodiscard]] std::string ScannerToGrain(int grain);

}  // namespace ostrabel::reader::command
