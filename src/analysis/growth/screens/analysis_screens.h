// What the screens of a growth-curve analysis share.
#pragma once

#include <functional>

#include "analysis/growth/solving/analysis_context.h"
#include "files/workspace.h"
#include "graphics/graphics.h"

namespace ostrabel::analysis {

struct AnalysisScreens {
  const files::Workspace& workspace;
  graphics::Graphics& graphics;
  processing::ComputeState& state;
  AnalysisContext& context;

  [[nodiscard]] ui::Console& console() const { return workspace.console; }
};

/// "Calculations in progress", beside the plot or under the options window, until that is drawn again.
void ShowCalculating(const AnalysisScreens& screens);

/// What the operator asked for on a plot of solutions.
struct PlotAnswer {
  bool listed = false;  ///< The solutions are to be listed.
  /// The plot was to be printed, and the operator has already been told that there is no printer.
  bool told_no_printer = false;
};

/// Prints a plot without its command bar. The plot on the screen may be lost. False when there is no printer,
/// which the plot's foot has said.
[[nodiscard]] bool PrintAnalysisPlot(const AnalysisScreens& screens,
                                     const std::function<void(graphics::Plot&)>& draw);

}  // namespace ostrabel::analysis
