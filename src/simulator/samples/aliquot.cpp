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

Aliquot::Aliquot(double brightness, double natural_dose) {
  state_.brightness = brightness;
  Fill(natural_dose);
  state_.fill[kShallowTrap] = 0;
}

Aliquot Aliquot::Grain(double share) const {
  Aliquot grain = *this;
  grain.state_.brightness *= share;
  return grain;
}

void Aliquot::Irradiate(double gray) {
  // Only a dose given to an emptied aliquot sensitises it: regeneration needs a test dose, adding doses does
  // not.
  const double emptied =
      state_.fast_fill_after_dose > 0 ? 1 - state_.fill[kFastTrap] / state_.fast_fill_after_dose : 0;
  state_.pending_gain = std::fmax(state_.pending_gain, kGainPerCycle * emptied);
  Fill(gray);
  ++state_.irradiations;
  state_.laboratory_dose += gray;
}

double Aliquot::Heat(double celsius, double seconds) {
  if (celsius >= kActivationCelsius) {
    state_.brightness *= 1 + state_.pending_gain;
    state_.pending_gain = 0;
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
  for (double& fill : state_.fill) fill += (1 - fill) * -std::expm1(-gray / kCharacteristicDose);
  state_.fast_fill_after_dose = state_.fill[kFastTrap];
}

double Aliquot::Release(int trap, double rate, double seconds) {
  const double released = state_.fill[trap] * -std::expm1(-rate * seconds);
  state_.fill[trap] -= released;
  return released * kTraps[trap].capacity * state_.brightness;
}

}  // namespace ostrabel::simulator
