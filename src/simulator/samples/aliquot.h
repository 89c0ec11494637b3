// A few grains of quartz on a disk: traps that radiation fills, and that heat and light empty.
#pragma once

#include <array>

namespace ostrabel::simulator {

inline constexpr int kTrapCount = 5;

/// All that an aliquot remembers of its past.
struct AliquotState {
  double brightness = 1;
  /// The fraction of each kind of trap that holds charge.
  std::array<double, kTrapCount> fill{};
  double fast_fill_after_dose = 0;
  /// The gain in sensitivity that the next heating brings out.
  double pending_gain = 0;
  int irradiations = 0;
  double laboratory_dose = 0;

  bool operator==(const AliquotState&) const = default;
};

/// Light is given as the counts that a perfect detector would see on average.
class Aliquot {
 public:
  /// An aliquot as it comes from the field: with its natural dose, less what burial temperatures have
  /// emptied.
  Aliquot(double brightness, double natural_dose);
  /// An aliquot that has been measured before.
  explicit Aliquot(const AliquotState& state) : state_(state) {}

  /// One of its grains, with the same history and this share of its light.
  [[nodiscard]] Aliquot Grain(double share) const;

  void Irradiate(double gray);
  /// Holds the temperature, and returns the thermoluminescence.
  double Heat(double celsius, double seconds);
  /// Shines at a fraction of full power, and returns the stimulated luminescence.
  double Shine(double power, double seconds);

  [[nodiscard]] int irradiations() const { return state_.irradiations; }
  [[nodiscard]] double laboratory_dose() const { return state_.laboratory_dose; }
  [[nodiscard]] const AliquotState& state() const { return state_; }

 private:
  void Fill(double gray);
  /// Empties the trap at a rate per second, and returns the light of the charge that left.
  double Release(int trap, double rate, double seconds);

  AliquotState state_;
};

}  // namespace ostrabel::simulator
