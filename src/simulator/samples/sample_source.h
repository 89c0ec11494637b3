// Everything that is left to chance: how bright an aliquot or a grain is, and how many photons are counted.
#pragma once

#include <cstdint>
#include <random>

#include "simulator/samples/aliquot.h"

namespace ostrabel::simulator {

inline constexpr double kRoomCelsius = 24;

/// The counts that are not the sample's: the dark rate, the glow of the hot plate and scattered stimulation.
[[nodiscard]] double BackgroundLight(double celsius, double power, double seconds);

class SampleSource {
 public:
  SampleSource(double natural_dose, std::uint64_t seed) : natural_dose_(natural_dose), random_(seed) {}

  [[nodiscard]] Aliquot NewAliquot();
  /// Most grains are dim, and a few give most of the light.
  [[nodiscard]] Aliquot GrainOf(const Aliquot& aliquot);
  /// One Poisson count of light with this mean.
  [[nodiscard]] int Count(double light);

 private:
  double natural_dose_;
  std::mt19937_64 random_;
};

}  // namespace ostrabel::simulator
