// The distinct bleach treatments of a data file, in the order in which they were met.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ostrabel::records {

struct BleachTreatment {
  double time = 0;      ///< Minutes; 0 in a free slot.
  std::string filter;   ///< The first six characters of its name.
  bool hidden = false;  ///< No run of the measurement conditions chosen for analysis has it.

  [[nodiscard]] bool in_use() const { return time != 0; }
};

inline constexpr int kBleachSlots = 16;
using BleachTable = std::array<BleachTreatment, kBleachSlots>;

/// The slot of a treatment, which is entered when it is new. Once the table is full, every new treatment
/// takes over the last slot.
int EnterBleachTreatment(BleachTable& table, double time, std::string_view filter);

}  // namespace ostrabel::records
