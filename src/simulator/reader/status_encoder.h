// The reader's side of the status line. It shares nothing with the program's decoder, so each checks the
// other.
#pragma once

#include <array>
#include <bitset>
#include <string>

namespace ostrabel::simulator {

using Counts = std::array<int, 4>;

enum class State {
  kIdle = 0,
  kPreheatRamp = 1,
  kPreheatHold = 2,
  kPreheatCooling = 3,
  kRamp = 4,
  kStage = 5,
  kRampAfterStage = 6,
  kHold = 7,
  kCooling = 8,
  kShine = 10,
};

/// The numbers of the status flags that the simulated readers drive.
enum Flag {
  kSampleUpFlag = 0,
  kSampleOkFlag = 1,
  kIrradiatorUpFlag = 2,
  kIrradiatorOkFlag = 3,
  kPlatterHomeFlag = 6,
  kPlatterOkFlag = 7,
  kCalibrateFlag = 9,
  kIrradiateFlag = 10,
  kVacuumFlag = 11,
  kPurgeFlag = 13,
  kCoolFlag = 14,
  kOvenFlag = 15,
  kInterlockFlag = 18,
  kHighVoltageFlag = 19,
  kBusyFlag = 21,
};

enum ErrorBit { kPositionError = 5, kPositionSyncError = 7 };

struct Report {
  Counts counts{};
  int point = 0;
  int position = 0;
  State state = State::kIdle;
  std::bitset<12> errors;
  std::array<int, 8> analog{};
  std::bitset<32> flags;
  int time = 0;
};

struct LineFormat {
  int detectors = 1;
  int point_digits = 2;
  bool short_form = false;
};

/// The line without its CR. Counts and analog values stop at the top of their fields; the rest wraps.
[[nodiscard]] std::string EncodeStatusLine(const Report& report, const LineFormat& format);

}  // namespace ostrabel::simulator
