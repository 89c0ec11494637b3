// Growth-curve analysis: from the curves of the open data file to equivalent doses.
//
// solving/ finds the solutions and needs no screen; plots/ and reports/ turn them into pictures and text;
// screens/ leads the operator through it all.
#pragma once

#include "files/workspace.h"
#include "graphics/graphics.h"
#include "processing/compute_state.h"

namespace ostrabel::analysis {

/// Lets the operator choose the runs, and then one kind of analysis after another.
void RunGrowthCurveAnalysis(const files::Workspace& workspace, graphics::Graphics& graphics,
                            processing::ComputeState& state);

}  // namespace ostrabel::analysis
