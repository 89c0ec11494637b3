// The plot of a growth curve: a description of what it shows, and the one routine that draws it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fitting/growth_function.h"
#include "graphics/markers.h"
#include "graphics/plot.h"
#include "processing/growth/growth_selection.h"

namespace ostrabel::analysis {

/// What the plots of an analysis say about themselves.
struct PlotHeading {
  std::string title{};
  std::string caption{};
  std::optional<double> bleach_time{};
  std::string_view function_name{};
};

/// Writes all but the title, which belongs to the frame.
void DrawCaptions(graphics::Plot& plot, const PlotHeading& heading);

struct PointSeries {
  /// In order of dose. The index of each is its number on the plot.
  std::vector<processing::GrowthMember> points{};
  graphics::Symbol symbol = graphics::Symbol::kSquare;
  bool numbered = false;
  /// The numbers stand further right, beside those of the other group.
  bool shifted = false;
};

/// Drawn as gain x f(dose - shift).
struct FittedCurve {
  fitting::GrowthFunction function{};
  double first_dose = 0;
  double shift = 0;
  double gain = 1;
  bool dashed = false;
};

/// The lines that lead from a growth curve to its solution.
struct EdMarker {
  double dose = 0;
  double error = 0;
  double level = 0;
  /// The ends of a line at that level.
  double level_from = 0;
  double level_to = 0;
};

struct SolutionLabel {
  std::string_view name;
  double value;
  double error;
};

struct GrowthPicture {
  PlotHeading heading{};
  std::string_view dose_label{};
  /// Of an integrated solution: "200-390C".
  std::string range_label{};
  /// How far left of zero the dose axis has to reach.
  double dose_span = 0;
  std::vector<FittedCurve> curves{};
  std::vector<PointSeries> series{};
  std::optional<EdMarker> marker{};
  std::optional<SolutionLabel> solution{};
  std::optional<double> chi_square{};
};

/// The axes that hold all points of a picture, and where a point falls on them.
class GrowthPlotMapping {
 public:
  GrowthPlotMapping(const graphics::PlotLayout& layout, const GrowthPicture& picture);

  [[nodiscard]] graphics::Point At(double dose, double intensity) const;

  [[nodiscard]] double min_dose() const { return min_dose_; }
  [[nodiscard]] double max_dose() const { return max_dose_; }
  [[nodiscard]] double max_intensity() const { return max_intensity_; }
  [[nodiscard]] int dose_ticks() const { return dose_ticks_; }

 private:
  graphics::PlotLayout layout_;
  double min_dose_;
  double max_dose_;
  double max_intensity_;
  int dose_ticks_;
};

/// In place of whatever the screen or page showed.
void DrawGrowthPlot(graphics::Plot& plot, const GrowthPicture& picture);

}  // namespace ostrabel::analysis
