// The paged grid of all 400 disk numbers, in which disks are chosen and their factors shown and edited.
#pragma once

#include <functional>
#include <string>

#include "ui/console.h"

namespace ostrabel::processing {

struct GridCell {
  int row = 0;
  int col = 0;
};

struct DiskGrid {
  std::string heading{};  ///< For row 1.
  std::string title{};
  std::string hints[2]{};  ///< Beside the commands.
  /// Writes the cell of a disk, which is blank.
  std::function<void(int disk, GridCell cell, bool current)> draw{};
  /// What `action_key` or a click does to a disk. Without it the grid has no cursor.
  std::function<void(int disk, GridCell cell)> action{};
  char action_key = ' ';
  /// With this the grid offers S(tatistics.
  std::function<void()> statistics{};
};

/// Starts at `disk` and returns on Continue.
void RunDiskGrid(ui::Console& console, const DiskGrid& grid, int disk);

}  // namespace ostrabel::processing
