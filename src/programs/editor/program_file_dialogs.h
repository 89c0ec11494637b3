// Reading the batch program from a .PRG file, and saving it in one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "programs/editor/editor_state.h"

namespace ostrabel::programs {

// Neither of these does anything while a data file is open. The table stays as it is unless a file was read.

void ReadProgramFile(EditorState& editor);
void SaveProgramFile(EditorState& editor);

/// The full path of a file with a legal name and this extension, which need not exist yet.
[[nodiscard]] std::optional<std::string> PickFileOfKind(ui::Console& console, std::string_view directory,
                                                        std::string_view extension);

}  // namespace ostrabel::programs
