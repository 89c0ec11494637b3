// The panel beside the options window: the average, the integrated solution and those of the regions.
#pragma once

#include "analysis/growth/solving/analysis_context.h"
#include "ui/console.h"
#include "ui/frames.h"

namespace ostrabel::analysis {

/// Where the solutions of the regions of interest are listed, below the average.
inline constexpr ui::Rect kRoiPanel{47, 14, 34, 12};

void ShowSolutionAverage(ui::Console& console, const AnalysisContext& context);

}  // namespace ostrabel::analysis
