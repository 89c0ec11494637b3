// The main menu's four ways of taking data, each with its breaks to the Compute menu.
#pragma once

#include "shell/laboratory.h"

namespace ostrabel::shell {

void TakeTlData(Laboratory& lab);
void TakeOslData(Laboratory& lab);
void TakeSingleAliquots(Laboratory& lab);
void RunScript(Laboratory& lab);

}  // namespace ostrabel::shell
