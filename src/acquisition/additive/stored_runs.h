// What the open single-aliquot file holds of the aliquots that are on the platter now.
#pragma once

#include <functional>
#include <optional>

#include "acquisition/additive/cycle_plan.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

struct Reading {
  int cycle = 0;  ///< From 1.
  int position = 0;
  double dose = 0;  ///< Added in this cycle.
  double signal = 0;
};

/// Is told of each stored run, and of a shine whenever its signal changes.
using ReadingObserver = std::function<void(const Reading&)>;

/// The disk number of the aliquot at a position.
[[nodiscard]] int DiskAt(const Station& station, int position);

/// Runs of disks that the disk offset does not put on the platter are left out. Nothing when the file cannot
/// be read.
[[nodiscard]] std::optional<StoredProgress> ReadStoredRuns(const Station& station,
                                                           const ReadingObserver& observer);

}  // namespace ostrabel::acquisition
