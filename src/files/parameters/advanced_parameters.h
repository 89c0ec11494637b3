// The rarely changed settings: gas purge, the QX9 lamp, glitch removal, detectors and scanner.
#pragma once

#include "files/parameters/parameter_store.h"
#include "ui/console.h"

namespace ostrabel::files {

/// Saves the parameters on leaving when anything was changed here.
void AdvancedParameters(ui::Console& console, ParameterStore& store);

}  // namespace ostrabel::files
