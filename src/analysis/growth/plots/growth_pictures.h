// What the growth plot shows at each stage of a step.
#pragma once

#include "analysis/growth/plots/growth_plot.h"
#include "analysis/growth/solving/growth_step.h"

namespace ostrabel::analysis {

/// With the data file's name as its caption.
[[nodiscard]] PlotHeading HeadingOf(const AnalysisContext& context);

/// The points and curves with the solution marked on them. Only runs have numbers. On the screen an alpha
/// efficiency ends on its beta or gamma set alone; on paper both sets stand together.
[[nodiscard]] GrowthPicture SolutionPicture(const AnalysisContext& context, const GrowthStep& step,
                                            bool numbered, bool on_paper = false);

/// While the points of one group of a multiple-aliquot step are edited.
[[nodiscard]] GrowthPicture EditingPicture(const AnalysisContext& context, const GrowthStep& step,
                                           Side edited);

/// One group of a slide or a ceramic analysis with its own test fit, if it has one.
[[nodiscard]] GrowthPicture TestFitPicture(const AnalysisContext& context, const GrowthStep& step,
                                           const processing::GrowthGroup& group, const Solution& test_fit);

/// The signals of the undosed disks cycle by cycle, each with the fitted decay.
[[nodiscard]] GrowthPicture CyclePicture(const AnalysisContext& context, const GrowthStep& step,
                                         const Solution& decay);

}  // namespace ostrabel::analysis
