// A disk on the carousel. Heat and radiation reach all of it; the scanner's beam reaches one grain.
#pragma once

#include <map>
#include <optional>

#include "simulator/samples/sample_source.h"

namespace ostrabel::simulator {

class Disk {
 public:
  explicit Disk(SampleSource& source) : source_(source), aliquot_(source.NewAliquot()) {}

  [[nodiscard]] const Aliquot& aliquot() const { return aliquot_; }

  void Irradiate(double gray);
  double Heat(double celsius, double seconds);
  double Shine(std::optional<int> grain, double power, double seconds);

 private:
  SampleSource& source_;
  Aliquot aliquot_;
  /// A grain shares the history of the aliquot until the beam first singles it out.
  std::map<int, Aliquot> grains_;
};

}  // namespace ostrabel::simulator
