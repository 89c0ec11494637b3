// Choosing the data file that a batch program is to open.
#pragma once

#include <optional>

#include "programs/editor/editor_state.h"

namespace ostrabel::programs {

/// The record that would open it at `slot`; nothing when the operator gives up or the choice is refused. A
/// file that the operator wants written over is erased at once.
[[nodiscard]] std::optional<records::BatchRecord> NewDataFileRecord(const EditorState& editor, int slot);

}  // namespace ostrabel::programs
