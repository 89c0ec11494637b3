// The two editors of the regions of interest: a window for the analyses and a screen of the parameter editor.
#pragma once

#include "records/system_parameters.h"
#include "ui/console.h"

namespace ostrabel::files {

/// Edits the block's OSL table or its TL table. The window is left on the screen.
void EditRegionsOfInterest(ui::Console& console, records::OslParameterBlock& block, bool osl);

/// Edits the TL integration limits and both tables of the first block, and puts the screen back.
void EditIntegrationLimits(ui::Console& console, records::SystemParameters& parameters);

}  // namespace ostrabel::files
