// The sample disks that the loops of a script create, each with its commands.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "programs/script/script.h"
#include "programs/script/script_error.h"
#include "programs/script/script_values.h"

namespace ostrabel::programs {

struct Disk {
  int number = 0;  ///< From 1.
  int batch = 0;   ///< The load of the carousel that it belongs to, from 0.
  int position = 0;
  std::vector<Command> commands;
};

/// The disks in the order of their creation, as yet without places. Throws ScriptError.
[[nodiscard]] std::vector<Disk> MakeDisks(std::span<const Loop> loops, ScriptValues& values,
                                          WorkBudget& budget);

/// The text of Batch.txt, by which the operator loads the carousel.
[[nodiscard]] std::string DiskListing(std::span<const Disk> disks);

}  // namespace ostrabel::programs
