// A step with the operator looking on: the lists, the editing of the points, and the plotted solution.
#pragma once

#include "analysis/growth/screens/analysis_screens.h"
#include "analysis/growth/solving/growth_step.h"

namespace ostrabel::analysis {

/// Solves at one index, letting the operator edit the points as the method allows.
[[nodiscard]] GrowthStep SolveAndEdit(const AnalysisScreens& screens, int index);

/// Plots a step that came to a fit, asks "WHAT NOW?" and prints the plot if that is wanted.
[[nodiscard]] PlotAnswer ShowSolution(const AnalysisScreens& screens, const GrowthStep& step);

}  // namespace ostrabel::analysis
