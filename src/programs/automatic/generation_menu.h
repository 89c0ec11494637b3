// The menu that installs an automatic single-aliquot program.
#pragma once

#include "programs/automatic/auto_program.h"
#include "programs/program_context.h"

namespace ostrabel::programs {

/// Builds an additive program in additive mode, and else a SAR program. The settings are changed in place in
/// the "AUTOMATIC PROGRAM GENERATION" panel of the take-data menu, which must be on the screen.
void GenerateAutoProgram(const ProgramContext& context, AutoProgramSettings& settings);

}  // namespace ostrabel::programs
