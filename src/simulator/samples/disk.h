// A disk on the carousel. Heat and radiation reach all of it; the scanner's beam reaches one grain.
#pragma once

#include <map>
#include <optional>

#include "simulator/samples/sample_source.h"

namespace ostrabel::simulator {

/// All that a disk remembers of its past, as the laboratory keeps it between starts of the program.
struct DiskState {
  DiskPlace place;
  /// How many curves have been measured on it.
  int reads = 0;
  AliquotState aliquot;
  /// The grains that the beam has singled out.
  std::map<int, AliquotState> grains;

  bool operator==(const DiskState&) const = default;
};

class Disk {
 public:
  /// A fresh disk, as the operator puts it on the carousel.
  Disk(const SampleSource& source, const DiskPlace& place)
      : source_(source), place_(place), aliquot_(source.NewAliquot(place)) {}
  /// A disk that stayed on the carousel.
  Disk(const SampleSource& source, const DiskState& state);

  [[nodiscard]] const Aliquot& aliquot() const { return aliquot_; }
  [[nodiscard]] const DiskPlace& place() const { return place_; }
  [[nodiscard]] int reads() const { return reads_; }
  [[nodiscard]] DiskState state() const;

  /// A curve begins on the disk.
  void BeginCurve() { ++reads_; }
  void Irradiate(double gray);
  double Heat(double celsius, double seconds);
  double Shine(std::optional<int> grain, double power, double seconds);

 private:
  const SampleSource& source_;
  DiskPlace place_;
  int reads_ = 0;
  Aliquot aliquot_;
  /// A grain shares the history of the aliquot until the beam first singles it out.
  std::map<int, Aliquot> grains_;
};

}  // namespace ostrabel::simulator
