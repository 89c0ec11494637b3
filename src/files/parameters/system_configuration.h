// The screen that says which reader this is, and which light sources are attached to it.
#pragma once

#include "files/parameters/parameter_store.h"
#include "ui/console.h"

namespace ostrabel::files {

/// What is entered goes into all three OSL blocks. A change of the system type saves the parameters.
void ChangeSystemConfiguration(ui::Console& console, ParameterStore& store);

}  // namespace ostrabel::files
