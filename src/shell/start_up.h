// From the start of the program to the main menu.
#pragma once

#include "shell/laboratory.h"

namespace ostrabel::shell {

/// Loads the parameters, opens the printer channel and the reader link, and welcomes the operator.
/// Without a parameter file it halts with exit code 2; one that is cut short is a run-time error.
void StartUp(Laboratory& lab);

}  // namespace ostrabel::shell
