// The window in which the operator works once a kind of analysis is chosen.
#pragma once

#include "analysis/growth/screens/analysis_screens.h"

namespace ostrabel::analysis {

/// Runs until Exit.
void AnalysisOptionLoop(const AnalysisScreens& screens);

}  // namespace ostrabel::analysis
