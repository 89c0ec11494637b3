// The two ways of aligning glow curves on the temperature axis. The shifts go into the run table, and reach
// the curves with the next subtraction.
#pragma once

#include "files/workspace.h"

namespace ostrabel::processing {

/// The operator types a shift for each glow curve.
void ManualShifts(const files::Workspace& workspace);

/// Gives every TL background the shift that brings the rise of its incandescence to the average temperature.
/// False when the operator declined or a read error was shown: then no shift has changed.
[[nodiscard]] bool AutoShift(const files::Workspace& workspace);

}  // namespace ostrabel::processing
