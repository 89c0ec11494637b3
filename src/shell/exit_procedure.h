// What runs at every end of the program, to leave the reader, the screen and the files safe.
#pragma once

#include "platform/program_stop.h"
#include "shell/laboratory.h"

namespace ostrabel::shell {

/// Relies on nothing that the routine which failed was doing, and skips what was not opened yet.
void ExitProcedure(Laboratory& lab, const platform::ProgramStop& stop);

}  // namespace ostrabel::shell
