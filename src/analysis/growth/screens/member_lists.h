// The page that lists the runs or disks of both groups before a single computation.
#pragma once

#include "analysis/growth/solving/growth_step.h"
#include "ui/console.h"

namespace ostrabel::analysis {

void ShowGrowthCurves(ui::Console& console, const AnalysisContext& context, const GrowthStep& step);

/// For the additive single-aliquot method.
void ShowGrowthDisks(ui::Console& console, const AnalysisContext& context, const GrowthStep& step);

}  // namespace ostrabel::analysis
