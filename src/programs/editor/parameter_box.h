// The boxes in which the settings of a run are changed: its position, heating and excitation.
#pragma once

#include "programs/editor/editor_state.h"

namespace ostrabel::programs {

void ChangeSamplePosition(EditorState& editor);

/// A program file may be read from here only at the end of the program, not while a record is being altered.
enum class ParametersOf { kEndOfProgram, kOneRecord };

void ChangeProgramParameters(EditorState& editor, int slot, ParametersOf scope);

}  // namespace ostrabel::programs
