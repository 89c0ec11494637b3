// The screen that lists the printers of the profile, to choose, add, edit and delete them.
#pragma once

#include "files/parameters/parameter_context.h"

namespace ostrabel::files {

/// The table is saved when the operator quits.
void SetupPrinters(const ParameterContext& context);

}  // namespace ostrabel::files
