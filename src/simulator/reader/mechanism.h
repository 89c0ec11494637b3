// What a serial reader does on each command: its carousel, heater, light sources, irradiator and switches.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "simulator/profile.h"
#include "simulator/reader/command_parser.h"
#include "simulator/reader/heating_program.h"
#include "simulator/reader/reader_script.h"
#include "simulator/reader/timeline.h"
#include "simulator/samples/disk.h"
#include "simulator/samples/disk_file.h"
#include "simulator/simulated_scanner.h"

namespace ostrabel::simulator {

/// What the reader cannot know from its own commands.
struct Surroundings {
  Model model = Model::kQX50;
  SimulatedScanner& scanner;
  bool lamp_powered = true;
};

/// Switches and stored values take effect at once. Moves, heatings, shines and irradiations queue on the
/// timeline, with the values that were stored when they were asked for.
class Mechanism {
 public:
  /// The disks are those that `keeper` kept, or fresh ones when it has none that can be read.
  Mechanism(SampleSource& source, const ReaderScript& script, Timeline& timeline, DiskKeeper keeper = {});

  /// Unknown commands are ignored.
  void Execute(const Command& command, const Surroundings& surroundings, Instant now);

  [[nodiscard]] Report Describe(const Moment& moment, Model model);
  /// The counts of a point of the latest curve.
  [[nodiscard]] std::optional<Counts> StoredCounts(int point) const;
  /// A point of the latest curve, as a script knows it.
  [[nodiscard]] CurvePoint Identify(int point) const;

  [[nodiscard]] const Aliquot& aliquot(int position) const { return disks_.at(position).aliquot(); }
  [[nodiscard]] int position() const { return position_; }
  [[nodiscard]] bool flag(Flag flag) const { return flags_[flag]; }

  void PlaceAt(int position) { position_ = position; }
  /// Leaves a QX80 as a power cut would: both lifts up, and the carousel between two positions.
  void LosePosition();
  /// The operator has opened the reader and put fresh disks on every position of the carousel.
  void LoadFreshDisks();

 private:
  void Switch(Flag flag, int on) { flags_[flag] = on != 0; }
  void Service(const Command& command, Instant now);
  void SetChannelTimes(const Command& command);

  void QueueMove(Instant now, double seconds, std::function<void()> arrive);
  void QueueTurn(int target, bool load_sample, Model model, Instant now);
  void QueueHeating(Model model, Instant now);
  void QueueShine(const Command& command, const Surroundings& surroundings, Instant now);
  void QueueIrradiation(int seconds, int elevation, Model model, Instant now);

  void FinishHeatingStep(const Step& step, int curve, bool always_loaded, double seconds);
  void StorePoint(Reading reading, int curve, int point, double light);
  /// The counts of each detector. `moment` tells this count from the others of the disk under the
  /// photomultiplier since its latest curve began: a point, or a second.
  [[nodiscard]] Counts Count(const CurvePoint& point, double light, Purpose purpose, std::int64_t moment);
  [[nodiscard]] Counts IdleCounts(Instant time);
  void SetSteadyLight(double power, Instant now);
  /// Lets the steady light shine on the loaded sample until `time`, and returns the light that this gave.
  double ShineSteadily(Instant time);
  [[nodiscard]] CarouselState State() const;
  /// Writes the disks down when they have changed since they last were.
  void Remember();
  /// At the end of a treatment, which is when the disk is changed for good, and at the end of its curve.
  void RememberAfter(std::vector<Step>& steps);
  void FollowPlate(const Moment& moment);
  [[nodiscard]] double HoldCelsius() const;
  [[nodiscard]] std::array<int, 8> AnalogValues(const Moment& moment, Model model) const;

  SampleSource& source_;
  const ReaderScript& script_;
  Timeline& timeline_;
  DiskKeeper keeper_;
  std::string remembered_;
  int load_ = 0;
  std::vector<Disk> disks_;

  std::bitset<32> flags_;
  std::bitset<12> errors_;
  int position_ = 0;
  /// The QX55 irradiates on the deck of 20 positions that it last used.
  int deck_ = 0;
  bool sample_loaded_ = false;

  HeatingProgram heating_;
  int hold_celsius_ = 0;
  double plate_celsius_ = kRoomCelsius;
  Instant plate_time_{};

  std::array<int, 4> channels_{};
  std::array<int, 4> channel_milliseconds_{10, 100, 1000, 10000};
  /// The power of the light that is on outside a curve, and of that of the latest shine.
  double steady_power_ = 0;
  /// How far the steady light has been let shine on the disk.
  Instant lit_until_{};
  /// When the steady light was last switched, and how many times it has been: the counts of a second
  /// outside a curve are told apart by these, not by the time of day.
  Instant switched_at_{};
  std::int64_t switches_ = 0;
  double shine_power_ = 0;
  bool shine_lit_ = true;

  int heatings_ = 0;
  int shines_ = 0;
  CurvePoint latest_point_;
  std::map<int, Counts> curve_;
  /// The point number on lines that carry no point.
  int resting_point_ = 0;
  std::optional<std::chrono::seconds> idle_second_;
  Counts idle_counts_{};
};

}  // namespace ostrabel::simulator
