// Everything that is left to chance: how bright an aliquot or a grain is, and how many photons are counted.
// Each draw is keyed by what it is for, so that a seed gives the same disks and the same counts however the
// program happens to poll.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "simulator/samples/aliquot.h"
#include "simulator/samples/chance.h"

namespace ostrabel::simulator {

inline constexpr double kRoomCelsius = 24;

/// The counts that are not the sample's: the dark rate, the glow of the hot plate and scattered stimulation.
[[nodiscard]] double BackgroundLight(double celsius, double power, double seconds);

/// Where a disk sits, and with which load of the carousel it came.
struct DiskPlace {
  int load = 0;
  int position = 0;

  bool operator==(const DiskPlace&) const = default;
};

class SampleSource {
 public:
  SampleSource(double natural_dose, std::uint64_t seed) : natural_dose_(natural_dose), seed_(seed) {}

  /// A disk as the operator puts it on the carousel.
  [[nodiscard]] Aliquot NewAliquot(const DiskPlace& place) const;
  /// Most grains are dim, and a few give most of the light.
  [[nodiscard]] Aliquot GrainOf(const Aliquot& aliquot, const DiskPlace& place, int grain) const;
  /// One Poisson count of light with this mean, for the purpose that the key names in full.
  [[nodiscard]] int Count(double light, Purpose purpose, std::initializer_list<std::int64_t> key) const;

  /// The next fresh aliquot, and the next count, of an instrument that keeps no disks: the n-th of each is
  /// always the same.
  [[nodiscard]] Aliquot NextAliquot();
  [[nodiscard]] int NextCount(double light);

 private:
  double natural_dose_;
  std::uint64_t seed_;
  std::int64_t next_aliquot_ = 0;
  std::int64_t next_count_ = 0;
};

}  // namespace ostrabel::simulator
