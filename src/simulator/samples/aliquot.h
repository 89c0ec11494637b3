// A few grains of quartz on a disk: traps that radiation fills, and that heat and light empty.
#pragma once

#include <array>

namespace ostrabel::simulator {

/// Light is given as the counts that a perfect detector would see on average.
class Aliquot {
 public:
  /// An aliquot as it comes from the field: with its natural dose, less what burial temperatures have
  /// emptied.
  Aliquot(double brightness, double natural_dose);

  /// One of its grains, with the same history and this share of its light.
  [[nodiscard]] Aliquot Grain(double share) const;

  void Irradiate(double gray);
  /// Holds the temperature, and returns the thermoluminescence.
  double Heat(double celsius, double seconds);
  /// Shines at a fraction of full power, and returns the stimulated luminescence.
  double Shine(double power, double seconds);

  [[nodiscard]] int irradiations() const { return irradiations_; }
  [[nodiscard]] double laboratory_dose() const { return laboratory_dose_; }

 private:
  static constexpr int kTrapCount = 5;

  void Fill(double gray);
  /// Empties the trap at a rate per second, and returns the light of the charge that left.
  double Release(int trap, double rate, double seconds);

  double brightness_;
  /// The fraction of each kind of trap that holds charge.
  std::array<double, kTrapCount> fill_{};
  double fast_fill_after_dose_ = 0;
  /// The gain in sensitivity that the next heating brings out.
  double pending_gain_ = 0;
  int irradiations_ = 0;
  double laboratory_dose_ = 0;
};

}  // namespace ostrabel::simulator
