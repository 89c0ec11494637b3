// Chance that depends on what it is drawn for, never on when it is asked for: the same seed and the same key
// give the same numbers in any order of asking, and on any machine.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace ostrabel::simulator {

/// What a draw is for. Each kind of draw has a key of its own, so that no two purposes share numbers.
enum class Purpose : std::uint64_t { kBrightness = 1, kGrain, kGlowCount, kShineCount, kIdleCount, kCard };

/// A stream of numbers for one purpose. The engine is fixed here, and so are the few distributions that the
/// samples need, since those of the standard library differ from one implementation to another.
class Draws {
 public:
  Draws(std::uint64_t seed, Purpose purpose, std::initializer_list<std::int64_t> key);

  /// Evenly in (0, 1).
  [[nodiscard]] double Uniform();
  /// Of mean 0 and standard deviation 1.
  [[nodiscard]] double Normal();
  /// The number of photons that a detector counts when `mean` are expected. `mean` must be finite.
  [[nodiscard]] int Poisson(double mean);

 private:
  [[nodiscard]] std::uint64_t Next();

  std::uint64_t state_;
};

}  // namespace ostrabel::simulator
