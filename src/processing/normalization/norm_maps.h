// For each disk, the curve that is to be normalized and the run that measures how much sample the disk holds.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "records/run_table.h"

namespace ostrabel::processing {

/// Disks with a number outside 0..399 are left out.
inline constexpr int kNormDisks = 400;

struct DiskNorm {
  std::optional<int> regular_run;  ///< The disk's last selected curve that is no norm record.
  bool deselected = false;         ///< By the operator, for this normalization.
  std::optional<int> source_run;   ///< In the file that the factors come from.
  bool norm_record = false;        ///< Else the source is a regular curve of another file.
  /// Found from the source run or typed over; of no use unless it is above 0.
  double factor = 0;

  [[nodiscard]] bool selected() const { return regular_run && !deselected; }
};

/// Counted over the selected disks.
struct NormCoverage {
  int disks = 0;
  int missing = 0;  ///< Those without a source run.
  int norm_records = 0;

  [[nodiscard]] bool all_curves() const { return disks > 0 && missing == 0; }
  [[nodiscard]] bool all_norm_records() const { return disks > 0 && norm_records == disks; }
};

struct NormMaps {
  std::array<DiskNorm, kNormDisks> disks;
  int runs_left_out = 0;  ///< For their disk numbers.

  [[nodiscard]] std::vector<int> SelectedDisks() const;
};

/// With the file's own norm records as the sources.
[[nodiscard]] NormMaps BuildNormMaps(const records::RunTable& runs);

/// Replaces the sources by the selected runs of another file of the same disks, the last one of each.
void TakeSourcesFrom(const records::RunTable& other, NormMaps& maps);

[[nodiscard]] NormCoverage CheckNormCoverage(const NormMaps& maps);

}  // namespace ostrabel::processing
