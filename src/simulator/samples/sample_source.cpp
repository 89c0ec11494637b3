#include "simulator/samples/sample_source.h"

#include <algorithm>
#include <cmath>

namespace ostrabel::simulator {
namespace {

constexpr double kBrightnessScatter = 0.05;
constexpr double kMedianGrainShare = 0.001;
constexpr double kGrainLogScatter = 2.0;

// Counts per second.
constexpr double kDarkRate = 18;
constexpr double kScatterAtFullPower = 4;
constexpr double kPlateGlowAt500 = 5000;

/// The plate's glow grows e-fold with every so many degrees.
constexpr double kPlateGlowScale = 33;
/// Far above what any counter holds, and within the range of an int.
constexpr double kBlindingLight = 1e9;

/// The aliquots and counts of an instrument without disks are told apart from those of the carousel by this.
enum CardDraw : std::int64_t { kCardAliquot, kCardCount };

}  // namespace

double BackgroundLight(double celsius, double power, double seconds) {
  const double plate_glow = kPlateGlowAt500 * std::exp((celsius - 500) / kPlateGlowScale);
  return (kDarkRate + plate_glow + kScatterAtFullPower * power) * seconds;
}

Aliquot SampleSource::NewAliquot(const DiskPlace& place) const {
  Draws draws(seed_, Purpose::kBrightness, {place.load, place.position});
  return {1 + kBrightnessScatter * draws.Normal(), natural_dose_};
}

Aliquot SampleSource::GrainOf(const Aliquot& aliquot, const DiskPlace& place, int grain) const {
  Draws draws(seed_, Purpose::kGrain, {place.load, place.position, grain});
  return aliquot.Grain(kMedianGrainShare * std::exp(kGrainLogScatter * draws.Normal()));
}

int SampleSource::Count(double light, Purpose purpose, std::initializer_list<std::int64_t> key) const {
  return Draws(seed_, purpose, key).Poisson(std::min(light, kBlindingLight));
}

Aliquot SampleSource::NextAliquot() {
  Draws draws(seed_, Purpose::kCard, {kCardAliquot, next_aliquot_++});
  return {1 + kBrightnessScatter * draws.Normal(), natural_dose_};
}

int SampleSource::NextCount(double light) {
  return Draws(seed_, Purpose::kCard, {kCardCount, next_count_++}).Poisson(std::min(light, kBlindingLight));
}

}  // namespace ostrabel::simulator
