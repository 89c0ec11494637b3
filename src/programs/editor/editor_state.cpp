/*
 * Holds the state that the editor's commands share, and keeps the record for the next run in step
 * with the table. Settings are drawn first from the parameters and then from the last run, if
 * there is one.
 */
#include "programs/editor/editor_state.h"

#include <algorithm>

#include "programs/batch/run_settings.h"
#include "ui/messages.h"

namespace ostrabel::programs {

EditorState::EditorState(const ProgramContext& context)
    : context(context), console(context.console()), parameters(context.parameters()), table(context.table) {
  // The defaults must come first: LoadBatchRecord changes nothing when the table has no run.
  ResetBatchRecord();
  LoadBatchRecord(table.last_slot());
  page = LastPage();
}

records::OslParameterBlock& EditorState::block() const {
  if (context.mode.additive()) return parameters.saa_block;
  return context.mode.regenerative() ? parameters.sar_block : parameters.osl_block;
}

int EditorState::LastPage() const { return std::max(table.last_slot(), 0) / kPageLength; }

void EditorState::ResetBatchRecord() {
  current = DefaultBatchRecord(parameters, context.setup.current_record);
  current.position = records::NextPosition(parameters.system_type, -1).value_or(0);
  current.short_shine = context.mode.additive();
}

void EditorState::LoadBatchRecord(int slot) {
  while (table.Holds(slot) && !IsRunRecord(table[slot])) --slot;
  if (!table.Holds(slot)) return;
  current = table[slot];
  // Other types are not copied, so the block keeps its last real choice between staging and
  // preheating.
  if (current.preheat_type == 'S' || current.preheat_type == 'W') block().preheat_type = current.preheat_type;
}

void EditorState::NoteChange() {
  saved = false;
  // Removing records can leave fewer pages than before.
  page = std::min(page, LastPage());
  LoadBatchRecord(table.last_slot());
}

bool EditorState::CheckRoom(int capacity) const {
  if (table.size() < capacity) return true;
  ui::ShowNotice(console, "Program full", "There is no room for another record");
  return false;
}

}  // namespace ostrabel::programs
