// The QX3 interface card of the modular system, with its ramp generator, LEDs, counter and an operator who
// changes the disks.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "simulator/samples/sample_source.h"
#include "simulator/seconds.h"

namespace ostrabel::simulator {

/// Counter values are given as the card holds them: half the counts.
struct CardRamp {
  bool background = false;
  std::vector<int> values;
};

/// What a test gives in place of the samples. Ramps and shine values are used up in order.
struct CardScript {
  std::deque<CardRamp> ramps;
  /// For the channels of a shine on a sample.
  std::deque<int> shine_values;
  /// For every other counting period.
  std::optional<int> idle_value;
};

struct RegisterWrite {
  int address = 0;
  int data = 0;

  bool operator==(const RegisterWrite&) const = default;
};

/// Left to itself it takes turns: the glow of a fresh aliquot, then the background of the same disk. Every
/// shine gets a fresh aliquot too. A count waits until it is read, so a program that polls late misses none.
class SimulatedCard {
 public:
  SimulatedCard(const platform::Clock& clock, SampleSource& source) : clock_(clock), source_(source) {}

  void Select(int address);
  void Write(int data);
  /// With `external_start` somebody starts each ramp at the generator, once the program waits for one.
  [[nodiscard]] std::uint8_t Read(bool external_start);
  [[nodiscard]] Instant NextPoll() const;

  // For tests.

  [[nodiscard]] CardScript& script() { return script_; }
  [[nodiscard]] const std::vector<RegisterWrite>& writes() const { return writes_; }
  [[nodiscard]] bool ramp_running() const { return ramp_.has_value(); }
  [[nodiscard]] bool leds_on() const { return leds_on_; }

 private:
  enum class Start {
    kByProgram,
    kIfExternal,  ///< A take-data mode has set the card up for a ramp.
    kByItself,    ///< The program waits for a ramp that it has no means to start.
  };

  struct Ramp {
    CardRamp curve;
    std::size_t points_read = 0;
    /// Status reads since the ramp began, or since its last point was read.
    int polls = 0;
  };

  void Reset();
  void StartRamp();
  void FollowRamp();
  [[nodiscard]] CardRamp GlowNextDisk();
  [[nodiscard]] bool PointReady() const;
  [[nodiscard]] std::uint8_t ReadStatus(bool external_start);
  [[nodiscard]] int TakeCount();
  [[nodiscard]] int CountOnePeriod();

  const platform::Clock& clock_;
  SampleSource& source_;
  CardScript script_;
  std::vector<RegisterWrite> writes_;

  int selected_ = 0;
  int counter_reads_ = 0;
  int latched_value_ = 0;

  std::optional<Ramp> ramp_;
  Start start_ = Start::kByProgram;
  int polls_without_ramp_ = 0;
  bool last_ramp_was_signal_ = false;
  std::optional<Aliquot> glowed_aliquot_;

  /// The inverted code of the Y DAC.
  int led_code_ = 0xFFF;
  bool leds_on_ = false;
  std::optional<Aliquot> shine_aliquot_;
  int time_base_ = 0;
  bool counting_ = false;
  Duration period_{};
  Instant next_point_{};
};

}  // namespace ostrabel::simulator
