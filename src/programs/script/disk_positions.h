// Gives every disk of a script its place on the reader: a load of the carousel, and a position in it.
#pragma once

#include <string>
#include <vector>

#include "programs/script/disks.h"
#include "records/system_type.h"

namespace ostrabel::programs {

struct Placement {
  /// The script's POSITIONS list gave the places.
  bool from_list = false;
  /// How far the disk numbers, or the numbers of that list, advance from one batch to the next.
  int batch_size = 1;
  /// The text of testpos.txt; empty when the disks were not sorted.
  std::string sort_listing;
};

/// May put the disks in another order and number them anew. Throws ScriptError.
Placement AssignDiskPositions(std::vector<Disk>& disks, const ScriptOptions& options,
                              records::SystemType system_type, ScriptValues& values,
                              const ScriptOperator& asked);

}  // namespace ostrabel::programs
