// The main program on any PC, real or in memory.
#pragma once

#include <span>
#include <string>

#include "platform/machine.h"
#include "shell/hardware.h"

namespace ostrabel::shell {

/// Runs from the welcome screen through the exit procedure. Returns the exit code.
int MainProgram(platform::Machine& machine, Hardware& hardware, std::span<const std::string> arguments);

}  // namespace ostrabel::shell
