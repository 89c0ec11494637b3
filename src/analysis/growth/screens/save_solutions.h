// Saving the solutions: the choice of the log file, and the writing of it.
#pragma once

#include "analysis/growth/screens/analysis_screens.h"

namespace ostrabel::analysis {

/// The solutions count as logged only when they have reached the disk.
void SaveSolutions(const AnalysisScreens& screens);

}  // namespace ostrabel::analysis
