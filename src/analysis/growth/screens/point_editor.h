// The editor in which the operator deletes and restores the runs or disks of a growth plot.
#pragma once

#include <functional>
#include <string>

#include "analysis/growth/plots/growth_plot.h"
#include "analysis/growth/screens/analysis_screens.h"

namespace ostrabel::analysis {

struct PointEditing {
  processing::GrowthGroup& group;
  std::function<GrowthPicture()> picture;
  /// Called after each change.
  std::function<void()> refit = [] {};
  /// For the line under the plot.
  std::function<std::string()> status = [] { return std::string(); };
};

/// Runs until Continue. A deleted point stays out of the following steps of the analysis too.
void EditGrowthPoints(const AnalysisScreens& screens, const PointEditing& editing);

}  // namespace ostrabel::analysis
