// The form on which the operator types a sample's data and reads its age.
#pragma once

#include "ui/console.h"

namespace ostrabel::analysis {

/// Every visit starts with an empty form.
void RunAgeComputation(ui::Console& console);

}  // namespace ostrabel::analysis
