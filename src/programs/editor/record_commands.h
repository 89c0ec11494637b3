// The commands of the batch editor that add, change and remove records.
#pragma once

#include "programs/editor/editor_state.h"

namespace ostrabel::programs {

/// Adds a run at the end, at a position that is asked for or at the last one. With automatic backgrounds a TL
/// run is followed by its background.
void AppendRun(EditorState& editor, bool ask_position, bool use_last_channel);

void InsertRecord(EditorState& editor);
void AlterRecord(EditorState& editor);
void RemoveRecord(EditorState& editor);
void FixRemark(EditorState& editor);

/// Adds a data-file record, at the end or elsewhere.
void OpenNewDataFile(EditorState& editor);

}  // namespace ostrabel::programs
