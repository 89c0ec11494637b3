/*
 * Emulates the card register by register: Select chooses one, and the next Write or Read acts on
 * it. Writes set the modes, the LEDs and counting, but reads drive the emulation too, since a
 * status read may start or end a ramp and a counter read may take a point. Ramps and plain
 * counting share one timetable, period_ and next_point_. No timer runs: the state moves on when
 * the program polls and the clock has reached next_point_.
 */
#include "simulator/simulated_card.h"

#include <algorithm>
#include <array>

namespace ostrabel::simulator {
namespace {

enum Register {
  kStatus = 0x00,
  kCounter = 0x10,
  kXDacHigh = 0x50,
  kYDacLow = 0x60,
  kYDacHigh = 0x70,
  kModeZero = 0xB0,
  kLedsOff = 208,
  kLedsOn = 209,
  kStartCounting = 211,
  kFastBases = 212,
  kSlowBases = 213,
  kShorterBase = 214,
  kLongerBase = 215,
  kReset = 0xE0,
  kRampOff = 0xF0,
  kRampOn = 0xF1,
};

enum StatusBit { kPointReadyBit = 0x01, kRampRunningBit = 0x02, kSignalRampBit = 0x08, kPenBit = 0x10 };

// Indexed by time_base_: bit 1 picks the slow pair and bit 0 the longer base of a pair, so slow
// and longer give index 3, which is 10 s.
constexpr std::array kTimeBaseSeconds{0.01, 0.1, 1.0, 10.0};
constexpr double kFullDac = 4095;

constexpr std::size_t kRampPoints = 100;
constexpr double kCelsiusPerPoint = 5;
constexpr std::chrono::seconds kPointTime{1};

// The card cannot see what the program waits for, only how it polls: so many status reads in a row mean that
// it waits for a ramp, or that it has no use for the rest of one.
constexpr int kPollsOfWaiting = 24;
constexpr int kPollsOfIndifference = 8;
constexpr std::chrono::milliseconds kPollInterval{250};

}  // namespace

void SimulatedCard::Select(int address) {
  selected_ = address;
  counter_reads_ = 0;
}

// The log also takes writes that the switch ignores. Clearing the poll count means that ReadStatus
// counts only status reads with no write between them.
void SimulatedCard::Write(int data) {
  writes_.push_back({selected_, data});
  polls_without_ramp_ = 0;
  // clang-format off
  switch (selected_) {
    case kReset: Reset(); break;
    case kModeZero: start_ = Start::kIfExternal; break;
    case kRampOn: StartRamp(); break;
    // A ramp cut short here is not recorded as a finished signal, so the next unscripted glow
    // takes a fresh aliquot.
    case kRampOff: ramp_.reset(); break;
    case kYDacLow: led_code_ = (led_code_ & 0xF00) | data; break;
    // The two halves may come in either order, as each keeps the other's bits. From 0xFFF, a low
    // byte of 0x00 gives 0xF00, and a high byte of 0x08 then gives 0x800, about half power.
    case kYDacHigh: led_code_ = (led_code_ & 0xFF) | (data & 0xF) << 8; break;
    case kLedsOn: leds_on_ = true; break;
    case kFastBases: time_base_ &= ~2; break;
    case kSlowBases: time_base_ |= 2; break;
    case kShorterBase: time_base_ &= ~1; break;
    case kLongerBase: time_base_ |= 1; break;
    // clang-format on
    case kXDacHigh:
      // In repeat mode the set point is cleared after a glow, without a reset, and the background is awaited.
      if (last_ramp_was_signal_ && start_ == Start::kByProgram) start_ = Start::kByItself;
      break;
    case kLedsOff:
      leds_on_ = false;
      shine_aliquot_.reset();
      break;
    case kStartCounting:
      counting_ = true;
      start_ = Start::kByProgram;
      // The period is fixed here; a later change of time base waits for the next start.
      period_ = FromSeconds(kTimeBaseSeconds[time_base_]);
      next_point_ = clock_.Now() + period_;
      break;
    default:
      break;
  }
}

std::uint8_t SimulatedCard::Read(bool external_start) {
  if (selected_ == kStatus) return ReadStatus(external_start);
  if (selected_ != kCounter) return 0;
  const int read = counter_reads_++ % 4;
  // After the latching read come the low, middle and high bytes: 0x012345 is read as 0x45, 0x23,
  // 0x01.
  if (read > 0) return static_cast<std::uint8_t>(latched_value_ >> (8 * (read - 1)));
  // TakeCount uses up a point, so it must not run before one is due. Until then the old value
  // stays latched and is read again.
  if (PointReady()) latched_value_ = std::clamp(TakeCount(), 0, 0xFFFFFF);
  return 0xA5;  // The read that latches the counter gives nothing of use.
}

Instant SimulatedCard::NextPoll() const {
  const Instant routine = clock_.Now() + kPollInterval;
  return ramp_ || counting_ ? std::min(next_point_, routine) : routine;
}

void SimulatedCard::Reset() {
  ramp_.reset();
  counting_ = false;
  // The exerciser waits for a ramp straight after the reset; the take-data modes go on to set the mode.
  start_ = Start::kByItself;
  shine_aliquot_ = source_.NextAliquot();
}

void SimulatedCard::StartRamp() {
  if (ramp_) return;
  if (script_.ramps.empty()) {
    ramp_ = Ramp{.curve = GlowNextDisk()};
  } else {
    ramp_ = Ramp{.curve = std::move(script_.ramps.front())};
    script_.ramps.pop_front();
  }
  // GlowNextDisk reads this flag to choose between signal and background, so it may be cleared
  // only after the curve is made.
  last_ramp_was_signal_ = false;
  start_ = Start::kByProgram;
  counting_ = false;
  shine_aliquot_.reset();
  period_ = kPointTime;
  next_point_ = clock_.Now() + period_;
}

// Needs a running ramp. Polls count once the curve is used up, or once 100 points are read and a
// further one lies ready but untaken; the ninth such poll ends the ramp. TakeCount sets the tally
// back to zero.
void SimulatedCard::FollowRamp() {
  const bool all_read = ramp_->points_read == ramp_->curve.values.size();
  if (!all_read && (ramp_->points_read < kRampPoints || !PointReady())) return;
  if (++ramp_->polls <= kPollsOfIndifference) return;
  last_ramp_was_signal_ = !ramp_->curve.background;
  ramp_.reset();
}

CardRamp SimulatedCard::GlowNextDisk() {
  // A scripted signal may have run before any aliquot was glowed; then there is no disk to heat
  // again, and a fresh one is taken.
  CardRamp ramp{.background = last_ramp_was_signal_ && glowed_aliquot_};
  if (!ramp.background) glowed_aliquot_ = source_.NextAliquot();
  const double seconds = ToSeconds(kPointTime);
  for (std::size_t point = 0; point < kRampPoints; ++point) {
    // The temperature is that of the middle of the point, but not below room: point 0 would be 2.5
    // and becomes 24, point 5 is 27.5 and point 99 is 497.5.
    const double celsius = std::max(kRoomCelsius, (static_cast<double>(point) + 0.5) * kCelsiusPerPoint);
    const double light = glowed_aliquot_->Heat(celsius, seconds) + BackgroundLight(celsius, 0, seconds);
    ramp.values.push_back(source_.NextCount(light / 2));
  }
  return ramp;
}

bool SimulatedCard::PointReady() const {
  const bool more_to_come = ramp_ ? ramp_->points_read < ramp_->curve.values.size() : counting_;
  return more_to_come && clock_.Now() >= next_point_;
}

// Ramps start or end before the bits are put together, so the answer already shows the change. The
// 25th poll in a row starts an awaited ramp.
std::uint8_t SimulatedCard::ReadStatus(bool external_start) {
  if (ramp_) {
    FollowRamp();
  } else if (start_ == Start::kByItself || (start_ == Start::kIfExternal && external_start)) {
    if (++polls_without_ramp_ > kPollsOfWaiting) StartRamp();
  }
  return kPenBit | (PointReady() ? kPointReadyBit : 0) | (ramp_ ? kRampRunningBit : 0) |
         (ramp_ && ramp_->curve.background ? 0 : kSignalRampBit);
}

int SimulatedCard::TakeCount() {
  // Counting on from the due time, not from now, lets a late program catch up: three seconds late
  // at one second a point, it finds the missed points ready at once.
  next_point_ += period_;
  if (!ramp_) return CountOnePeriod();
  ramp_->polls = 0;
  return ramp_->curve.values[ramp_->points_read++];
}

int SimulatedCard::CountOnePeriod() {
  const bool shining = leds_on_ && shine_aliquot_;
  // Scripted shine values go first. Once they run out, a shine falls back on the simulated
  // aliquot, even when idle_value is set.
  if (shining && !script_.shine_values.empty()) {
    const int value = script_.shine_values.front();
    script_.shine_values.pop_front();
    return value;
  }
  if (!shining && script_.idle_value) return *script_.idle_value;
  const double power = leds_on_ ? 1 - led_code_ / kFullDac : 0;
  const double seconds = ToSeconds(period_);
  const double light =
      BackgroundLight(kRoomCelsius, power, seconds) + (shining ? shine_aliquot_->Shine(power, seconds) : 0);
  // The counter holds pairs of photons.
  return source_.NextCount(light / 2);
}

}  // namespace ostrabel::simulator
