// The viewer of the open file's raw and subtracted curves.
#pragma once

#include "files/workspace.h"
#include "graphics/graphics.h"

namespace ostrabel::processing {

/// Its temperature shift alone writes to the data. The profile's display scale is left as last used.
void LookAtCurves(const files::Workspace& workspace, graphics::Graphics& graphics);

}  // namespace ostrabel::processing
