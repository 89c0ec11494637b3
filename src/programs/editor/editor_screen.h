// The screen of the batch editor: its menu, the settings of the next run, and a page of the program.
#pragma once

#include "programs/editor/editor_state.h"

namespace ostrabel::programs {

/// Draws all of it. The header names `slot` as the record in hand.
void DrawEditor(const EditorState& editor, int slot);

/// Waits for the key of a command.
[[nodiscard]] char ChooseEditorCommand(ui::Console& console);

}  // namespace ostrabel::programs
