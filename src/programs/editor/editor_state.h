// What the commands of the batch editor share for as long as it runs.
#pragma once

#include "programs/program_context.h"

namespace ostrabel::programs {

struct EditorState {
  static constexpr int kPageLength = 20;

  explicit EditorState(const ProgramContext& context);

  /// The OSL settings of the method in force.
  [[nodiscard]] records::OslParameterBlock& block() const;
  [[nodiscard]] int LastPage() const;
  /// The lowest slot that may be changed: the runs that are in the open data file may not.
  [[nodiscard]] int FirstOpenSlot() const { return context.data.is_open() ? table.program_run_index : 0; }

  /// Starts the next run from the parameters, at the first position of the carousel.
  void ResetBatchRecord();
  /// Starts the next run from the one in `slot`, or else from the nearest run before that.
  void LoadBatchRecord(int slot);
  /// After a command that has changed the table: the next run follows on from its end.
  void NoteChange();

  /// Whether the table has room for another record; if not, the operator is told.
  [[nodiscard]] bool CheckRoom(int capacity = BatchTable::kCapacity) const;

  const ProgramContext& context;
  ui::Console& console;
  records::SystemParameters& parameters;
  BatchTable& table;

  /// The settings from which the next run is made.
  records::BatchRecord current;
  int page = 0;
  bool saved = false;  ///< The program is as it was last read or written.
  bool normalize_toggle = false;
};

}  // namespace ostrabel::programs
