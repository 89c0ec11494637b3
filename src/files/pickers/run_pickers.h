// The full-screen lists in which the operator marks runs or disks, by mouse or by typed numbers.
#pragma once

#include <string>

#include "files/data/aliquot_table.h"
#include "records/run_table.h"
#include "ui/console.h"

namespace ostrabel::files {

enum class PickMode {
  kDisplay,  ///< Nothing is marked: the operator only pages and leaves.
  kSingle,   ///< Returns with the first pick, or with none.
  kSeveral,
};

struct RunPickerOptions {
  std::string title;
  PickMode mode = PickMode::kSeveral;
  /// Else only the measurements that are selected for analysis are listed.
  bool all_runs = false;
  /// Every run starts highlighted, and the result marks those that the operator took the highlight from.
  bool invert = false;
  /// A remark for the line under the list.
  std::string note{};
};

/// The marks, by run.
records::RunSelection SelectRuns(ui::Console& console, const records::RunTable& runs,
                                 const RunPickerOptions& options);

struct DiskPickerOptions {
  std::string title;
  PickMode mode = PickMode::kSeveral;
  /// The mark that every disk starts with.
  bool initial = false;
};

/// The marks, by index in the table. The operator types disk numbers.
records::RunSelection SelectDisks(ui::Console& console, const AliquotTable& table,
                                  const DiskPickerOptions& options);

/// The lowest marked index, which is the answer of a single pick; -1 when there is none.
[[nodiscard]] int FirstMarked(const records::RunSelection& marks);

}  // namespace ostrabel::files
