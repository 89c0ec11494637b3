#include "simulator/samples/chance.h"

#include <cmath>
#include <numbers>

namespace ostrabel::simulator {
namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15;

/// The finaliser of SplitMix64: every bit of the result depends on every bit of `z`.
std::uint64_t Mix(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

/// Below this mean a count is drawn by multiplying uniforms, above it by transformed rejection.
constexpr double kSmallMean = 10;

}  // namespace

Draws::Draws(std::uint64_t seed, Purpose purpose, std::initializer_list<std::int64_t> key)
    : state_(Mix(seed + kGolden)) {
  state_ = Mix(state_ ^ Mix(static_cast<std::uint64_t>(purpose) + kGolden));
  for (const std::int64_t part : key) state_ = Mix(state_ ^ Mix(static_cast<std::uint64_t>(part) + kGolden));
}

std::uint64_t Draws::Next() { return Mix(state_ += kGolden); }

double Draws::Uniform() { return (static_cast<double>(Next() >> 11) + 0.5) * 0x1.0p-53; }

double Draws::Normal() {
  // Box and Muller.
  const double radius = std::sqrt(-2 * std::log(Uniform()));
  return radius * std::cos(2 * std::numbers::pi * Uniform());
}

int Draws::Poisson(double mean) {
  if (!(mean > 0)) return 0;
  if (mean < kSmallMean) {
    // Counts the arrivals before the product of uniforms falls below e^-mean.
    const double limit = std::exp(-mean);
    int count = 0;
    for (double product = Uniform(); product > limit; product *= Uniform()) ++count;
    return count;
  }
  // Hormann's transformed rejection with squeeze (PTRS), exact for a mean of 10 or more.
  const double root = std::sqrt(mean);
  const double log_mean = std::log(mean);
  const double b = 0.931 + 2.53 * root;
  const double a = -0.059 + 0.02483 * b;
  const double inverse_alpha = 1.1239 + 1.1328 / (b - 3.4);
  const double v_r = 0.9277 - 3.6224 / (b - 2);
  for (;;) {
    const double u = Uniform() - 0.5;
    const double v = Uniform();
    const double us = 0.5 - std::abs(u);
    const double k = std::floor((2 * a / us + b) * u + mean + 0.43);
    if (us >= 0.07 && v <= v_r) return static_cast<int>(k);
    if (k < 0 || (us < 0.013 && v > us)) continue;
    if (std::log(v) + std::log(inverse_alpha) - std::log(a / (us * us) + b) <=
        -mean + k * log_mean - std::lgamma(k + 1)) {
      return static_cast<int>(k);
    }
  }
}

}  // namespace ostrabel::simulator
