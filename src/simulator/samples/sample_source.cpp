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

}  // namespace

double BackgroundLight(double celsius, double power, double seconds) {
  const double plate_glow = kPlateGlowAt500 * std::exp((celsius - 500) / kPlateGlowScale);
  return (kDarkRate + plate_glow + kScatterAtFullPower * power) * seconds;
}

Aliquot SampleSource::NewAliquot() {
  return {std::normal_distribution<double>(1, kBrightnessScatter)(random_), natural_dose_};
}

Aliquot SampleSource::GrainOf(const Aliquot& aliquot) {
  return aliquot.Grain(kMedianGrainShare * std::lognormal_distribution<double>(0, kGrainLogScatter)(random_));
}

int SampleSource::Count(double light) {
  return light > 0 ? std::poisson_distribution<int>(std::min(light, kBlindingLight))(random_) : 0;
}

}  // namespace ostrabel::simulator
