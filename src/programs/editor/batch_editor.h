// The full-screen editor of the batch program.
#pragma once

#include "programs/program_context.h"

namespace ostrabel::programs {

/// However it is left, the table keeps all edits, and counts as loaded when it holds a run. While a data file
/// is open the runs already made are protected and program files are not offered. With `use_last_channel`
/// each new shine ends in a 10 s channel for its background. The caller draws its screen again.
void EditBatchProgram(const ProgramContext& context, bool use_last_channel);

}  // namespace ostrabel::programs
