// The plot of the solutions of a range against temperature, channel or disk: the dose plateau.
#pragma once

#include <span>

#include "analysis/growth/solving/analysis_context.h"
#include "graphics/plot.h"

namespace ostrabel::analysis {

/// The round top of an axis that holds every one of these solutions with its error, whether it came with a
/// warning, a failure or an error larger than itself. Above 0 even when every solution is 0 +- 0, since the
/// plot divides by it.
[[nodiscard]] double SolutionScale(std::span<const Solution> solutions);
/// Of the solutions of the last range.
[[nodiscard]] double SolutionScale(const AnalysisContext& context);

/// Solutions that count in the average are filled squares, those outside its limits are open, and those with
/// a warning are dotted.
void PlotSolutions(graphics::Plot& plot, const AnalysisContext& context, double scale);

}  // namespace ostrabel::analysis
