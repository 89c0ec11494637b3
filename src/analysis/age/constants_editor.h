// The editor of the dose-rate constants, which also makes the age form's label file from Labels.txt.
#pragma once

#include "ui/console.h"

namespace ostrabel::analysis {

/// The label file holds the only copy of the constants, so it is replaced whole or not at all.
void RunAgeConstantsEditor(ui::Console& console);

}  // namespace ostrabel::analysis
