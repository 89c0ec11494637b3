#include "simulator/samples/aliquot.h"

#include <cmath>

namespace ostrabel::simulator {
namespace {

constexpr double kBoltzmann = 8.617333e-5;  // eV/K
constexpr double kZeroCelsius = 273.15;
constexpr double kCharacteristicDose = 200;  // Gy
constexpr double kPeakHeatingRate = 5;       // C/s

/// What one cycle of emptying, dosing and heating adds to the sensitivity.
constexpr double kGainPerCycle = 0.015;
constexpr double kActivationCelsius = 150;

struct Trap {
  /// Where heat empties it fastest, at kPeakHeatingRate.
  double peak_celsius;
  double depth_ev;
  /// Its light when it is full.
  double capacity;
  /// How fast full power empties it, per second. A trap that light empties gives no glow peak.
  double optical_rate;
};

constexpr int kShallowTrap = 0;
constexpr int kFastTrap = 3;
constexpr std::array<Trap, 5> kTraps{{
    {110, 0.97, 3e5, 0},
    {230, 1.45, 3e5, 0},
    {340, 1.70, 8e5, 0},
    {330, 1.70, 1e7, 0.6},
    {330, 1.70, 1e6, 0.02},
}};

/// First-order kinetics, k = s exp(-E / kT). At the peak k = bE / kT^2 for a heating rate b, which fixes s.
double ThermalRate(const Trap& trap, double celsius) {
  const double peak = trap.peak_celsius + kZeroCelsius;
  const double depth = trap.depth_ev / kBoltzmann;
  return kPeakHeatingRate * depth / (peak * peak) *
         std::exp(depth * (1 / peak - 1 / (celsius + kZeroCelsius)));
}

}  // namespace

Aliquot::Aliquot(double brightness, double natural_dose) : brightness_(brightness) {
  Fill(natural_dose);
  fill_[kShallowTrap] = 0;
}

Aliquot Aliquot::Grain(double share) const {
  Aliquot grain = *this;
  grain.brightness_ *= share;
  return grain;
}

void Aliquot::Irradiate(double gray) {
  // Only a dose given to an emptied aliquot sensitises it: regeneration needs a test dose, adding doses does
  // not.
  const double emptied = fast_fill_after_dose_ > 0 ? 1 - fill_[kFastTrap] / fast_fill_after_dose_ : 0;
  pending_gain_ = std::fmax(pending_gain_, kGainPerCycle * emptied);
  Fill(gray);
  ++irradiations_;
  laboratory_dose_ += gray;
}

double Aliquot::Heat(double celsius, double seconds) {
  if (celsius >= kActivationCelsius) {
    brightness_ *= 1 + pending_gain_;
    pending_gain_ = 0;
  }
  double glow = 0;
  for (int trap = 0; trap < kTrapCount; ++trap) {
    const double light = Release(trap, ThermalRate(kTraps[trap], celsius), seconds);
    if (kTraps[trap].optical_rate == 0) glow += light;
  }
  return glow;
}

double Aliquot::Shine(double power, double seconds) {
  double light = 0;
  for (int trap = 0; trap < kTrapCount; ++trap)
    light += Release(trap, kTraps[trap].optical_rate * power, seconds);
  return light;
}

void Aliquot::Fill(double gray) {
  for (double& fill : fill_) fill += (1 - fill) * -std::expm1(-gray / kCharacteristicDose);
  fast_fill_after_dose_ = fill_[kFastTrap];
}

double Aliquot::Release(int trap, double rate, double seconds) {
  const double released = fill_[trap] * -std::expm1(-rate * seconds);
  fill_[trap] -= released;
  return released * kTraps[trap].capacity * brightness_;
}

}  // namespace ostrabel::simulator
