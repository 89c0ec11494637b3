// Which grains of a single-grain disk give enough light to be worth measuring again.
#pragma once

#include <array>
#include <bitset>

#include "records/system_parameters.h"

namespace ostrabel::acquisition {

inline constexpr int kGrainsPerDisk = 100;

/// Whether the net rate in the SAR luminescence window is known to within the profile's grain threshold.
[[nodiscard]] bool IsBrightGrain(const records::Curve& curve, const records::SystemParameters& parameters);

/// A disk's map is drawn from the response of its grains to the first test dose.
class GrainMaps {
 public:
  /// Until the map of a disk is complete, all its grains are.
  [[nodiscard]] bool GrainSelected(int position, int grain) const;
  [[nodiscard]] bool complete(int position) const { return maps_.at(position).complete; }
  /// The last grain completes the map.
  void Note(int position, int grain, bool bright);
  void Clear() { maps_ = {}; }

 private:
  struct Map {
    std::bitset<kGrainsPerDisk> bright;
    bool complete = false;
  };
  std::array<Map, records::kMaxPositions> maps_{};
};

}  // namespace ostrabel::acquisition
