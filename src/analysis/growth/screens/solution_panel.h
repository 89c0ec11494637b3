// The panel beside the options window: the average, the integrated solution and those of the regions.
#pragma once

#include "analysis/growth/solving/analysis_context.h"
#include "ui/console.h"

namespace ostrabel::analysis {

void ShowSolutionAverage(ui::Console& console, const AnalysisContext& context);

}  // namespace ostrabel::analysis
