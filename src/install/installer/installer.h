// Installs Ostrabel from the distribution disk in the start directory, as its INSTALL.CNF says.
#pragma once

#include "platform/machine.h"

namespace ostrabel::install {

/// Returns the exit code: 0 when done or after Escape, 1 after a message, else that of a run-time error.
int InstallMain(platform::Machine& machine);

}  // namespace ostrabel::install
