// The main menu, from which every other function of the program is reached.
#pragma once

#include "shell/laboratory.h"

namespace ostrabel::shell {

/// Returns when the operator chooses Exit.
void RunMainMenu(Laboratory& lab);

}  // namespace ostrabel::shell
