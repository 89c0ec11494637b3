// What a serial reader last said about itself.
#pragma once

#include <array>
#include <bitset>

namespace ostrabel::reader {

inline constexpr int kMaxDetectors = 4;
inline constexpr int kStatusFlagCount = 32;
inline constexpr int kErrorBitCount = 12;
inline constexpr int kAnalogCount = 8;

/// The order matters: a glow curve is under way from kRamp to kHold.
enum class ReaderState {
  kIdle = 0,
  kPreheat = 1,
  kPreheatHold = 2,
  kPreheatCooling = 3,
  kRamp = 4,
  kStage = 5,
  kRampAfterStage = 6,
  kHold = 7,
  kCooling = 8,
  kUnused = 9,
  kOslShine = 10,
};

/// The states whose lines carry the points of a glow curve.
[[nodiscard]] constexpr bool IsRamping(ReaderState state) {
  return state == ReaderState::kRamp || state == ReaderState::kRampAfterStage;
}

/// The flags that the program acts on. The console shows all 32.
enum class StatusFlag {
  kSampleUp = 0,  ///< On the QX80.
  kSampleOk = 1,  ///< "Elevator home" on the other readers.
  kIrradUp = 2,   ///< On the QX80.
  kPlatHome = 6,
  kPlatOk = 7,
  kCalibrate = 9,
  kIrradiate = 10,
  kVacuumMain = 11,
  kVacuumBleed = 12,
  kPurge = 13,
  kCool = 14,
  kOvenEnable = 15,
  kHvInterlock = 18,  ///< "Shutter open" on the QX80.
  kHvEnable = 19,
  kHasElevator = 20,
  kBusy = 21,
};

enum class ErrorBit { kPositionSync = 7 };

enum class Analog {
  kLightMonitor = 0,  ///< During a shine; otherwise the maximum temperature, except on the QX80.
  kTemperature = 1,
  kTemperatureError = 2,
  kVacuum = 3,  ///< The temperature of the cooler on the QX80.
  kGauge = 4,
  kRamp = 5,
  kHeaterDuty = 6,
  kHighVoltage = 7,
};

inline constexpr int kCelsiusPerAnalogUnit = 4;

struct ReaderStatus {
  /// Detector 1 first.
  std::array<double, kMaxDetectors> counts{};
  int point_number = 0;
  int position = 0;
  ReaderState state = ReaderState::kIdle;
  int error_word = 0;
  /// The bytes as they were received.
  std::array<int, kAnalogCount> analog{};
  std::bitset<kStatusFlagCount> flags;
  int time = 0;

  [[nodiscard]] bool Has(StatusFlag flag) const { return flags[static_cast<int>(flag)]; }
  [[nodiscard]] bool Has(ErrorBit bit) const { return (error_word >> static_cast<int>(bit) & 1) != 0; }
  [[nodiscard]] int Byte(Analog channel) const { return analog[static_cast<int>(channel)]; }

  [[nodiscard]] bool busy() const { return Has(StatusFlag::kBusy); }
  [[nodiscard]] bool vacuum_on() const {
    return Has(StatusFlag::kVacuumMain) || Has(StatusFlag::kVacuumBleed);
  }
  /// The heater plate, in degrees C.
  [[nodiscard]] int temperature() const { return Byte(Analog::kTemperature) * kCelsiusPerAnalogUnit; }
  /// How far the plate is above its set point, in degrees C.
  [[nodiscard]] double temperature_error() const { return (Byte(Analog::kTemperatureError) - 128) / 12.8; }
  /// In volts.
  [[nodiscard]] double high_voltage() const { return -Byte(Analog::kHighVoltage) * 6.25; }

  /// The source is open, or the elevator has not yet brought the sample back from it.
  [[nodiscard]] bool IrradiationRunning() const {
    return Has(StatusFlag::kIrradiate) || (Has(StatusFlag::kHasElevator) && !Has(StatusFlag::kSampleOk));
  }

  bool operator==(const ReaderStatus&) const = default;
};

}  // namespace ostrabel::reader
