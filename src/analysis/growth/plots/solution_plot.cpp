/*
 * Draws the solutions as symbols with error bars along an axis of disks, channels or temperatures.
 * PlaceAxisOf turns the kind of data into an axis and a rule that gives an index its x position,
 * and SymbolAt picks the mark. PlotSolutions takes its vertical scale from the caller, so an
 * operator's own scale can replace the one that SolutionScale proposes, but it has to be above 0
 * because the drawing divides by it.
 */
#include "analysis/growth/plots/solution_plot.h"

#include <algorithm>
#include <cmath>

#include "analysis/growth/plots/growth_pictures.h"
#include "graphics/plot_frame.h"
#include "records/numbers.h"

namespace ostrabel::analysis {
namespace {

using graphics::Symbol;

// An index is drawn at (index + offset) / steps of the plot width, and indices from 0 to count - 1
// are drawn.
struct PlaceAxis {
  graphics::Axis axis;
  int count;
  /// The axis is divided into this many steps, and the first place lies `offset` steps in.
  int steps;
  double offset;
};

// Disks stand on whole numbers: with 5 disks the axis runs from 0 to 6, and index 0 lands at 1/6
// of the width, on the 1. Channels and temperatures stand in the middle of their step, so the
// first of 10 temperatures lies at 0.5/10 of the width.
PlaceAxis PlaceAxisOf(const AnalysisContext& context) {
  const processing::GrowthGrid& grid = context.grid();
  const int count = context.WholeGrid().high + 1;
  if (context.mode.single_aliquot()) return {{"DISKS", 0, count + 1.0}, count, count + 1, 1};
  if (context.osl()) return {graphics::kOslChannelAxis, count, processing::kGrowthIndexCount, 0.5};
  return {{"TEMPERATURE", 1.0 * grid.first(), 1.0 * grid.last()}, count, count, 0.5};
}

Symbol SymbolAt(const AnalysisContext& context, int index) {
  // The warning is tested first, so a dotted square says nothing about whether the place is
  // averaged.
  if (!context.solutions.by_index[index].clean()) return Symbol::kDottedSquare;
  const auto [low, high] = context.AveragedRange();
  const bool averaged = context.mode.single_aliquot() || (index >= low && index <= high);
  return averaged ? Symbol::kFilledSquare : Symbol::kSquare;
}

}  // namespace

double SolutionScale(std::span<const Solution> solutions) {
  double largest = 0;
  for (const Solution& solution : solutions) {
    // The absolute value makes a solution of -30 +- 5 ask for 35, which is enough below zero when
    // the axis has a negative half.
    largest = std::max(largest, std::abs(solution.fit.ed) + solution.fit.ed_error);
  }
  const double scale = records::ChooseAxisScale(largest).max;
  return scale > 0 ? scale : 1;
}

double SolutionScale(const AnalysisContext& context) {
  return SolutionScale(context.solutions.Between(context.computed));
}

void PlotSolutions(graphics::Plot& plot, const AnalysisContext& context, double scale) {
  const graphics::PlotLayout& layout = plot.layout();
  const PlaceAxis places = PlaceAxisOf(context);
  const PlotHeading heading = HeadingOf(context);
  // For a negated type the axis runs from -scale to scale, and with a scale of 50 a dose of 0 maps
  // to (0 + 50) / 100, half the height.
  const double bottom = context.type->negated ? -scale : 0;
  DrawPlotFrame(plot, {.title = heading.title,
                       .x = places.axis,
                       .y = {"", bottom, scale},
                       .x_ticks = graphics::kTwelveIntervals});

  const graphics::Canvas canvas = plot.ClippedToPlot();
  const auto y = [&](double dose) {
    return layout.plot_bottom() - (dose - bottom) / (scale - bottom) * layout.plot_height;
  };
  if (bottom < 0) canvas.Line({layout.plot_left, y(0)}, {layout.plot_right(), y(0)}, {plot.colours().frame});
  for (int index = 0; index < places.count; ++index) {
    const Solution& solution = context.solutions.by_index[index];
    // A skipped solution leaves a gap, since x comes from the index and not from a running count.
    if (!solution.usable()) continue;
    const fitting::FitResult& fit = solution.fit;
    const double x = layout.plot_left + (index + places.offset) / places.steps * layout.plot_width;
    canvas.Line({x, y(fit.ed - fit.ed_error)}, {x, y(fit.ed + fit.ed_error)}, {plot.colours().data});
    PlotPoint(canvas, SymbolAt(context, index), {x, y(fit.ed)}, plot.colours().data);
  }
  DrawCaptions(plot, heading);
}

}  // namespace ostrabel::analysis
