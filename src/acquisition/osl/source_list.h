// The window that lists the light sources of the reader.
#pragma once

#include "records/osl_parameter_block.h"
#include "ui/console.h"

namespace ostrabel::acquisition {

/// It fills the screen from the left up to column `width`.
void ShowActiveOslSources(ui::Console& console, const records::OslParameterBlock& block, int width = 46);

}  // namespace ostrabel::acquisition
