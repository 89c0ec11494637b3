// A measurement script as it has been read: its options, and the loops that make its disks.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "programs/script/commands.h"

namespace ostrabel::programs {

enum class SortMode { kNoSort, kByDose, kRandom };

struct ScriptOptions {
  std::string name;          ///< The quoted text of the header line.
  bool is_template = false;  ///< The header line says TEMPLATE.
  bool single_aliquot = false;
  bool disk_mode = true;  ///< A disk gets all its runs before the next disk starts.
  bool use_scanner = false;
  SortMode sort_mode = SortMode::kNoSort;
  std::string open_file_name;
};

struct Loop {
  std::string list;
  std::optional<int> disk_count;
  /// The commands of a named sequence stand here one by one.
  std::vector<std::variant<Command, Loop>> body;
};

struct Script {
  ScriptOptions options;
  std::vector<Loop> loops;
};

}  // namespace ostrabel::programs
