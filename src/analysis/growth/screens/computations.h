// The two ways to compute: at one place with the points on show, and over a range.
#pragma once

#include "analysis/growth/screens/analysis_screens.h"

namespace ostrabel::analysis {

// Both start from the options window, and leave a text screen on which it can be drawn again.

void ComputeSingle(const AnalysisScreens& screens);

/// Goes on to the solution plot, the integrated solution and the report. Without any clean solution it
/// leaves its last progress line standing, to say why.
void ComputeRange(const AnalysisScreens& screens, IndexRange range);

}  // namespace ostrabel::analysis
