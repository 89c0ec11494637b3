#include "analysis/growth/plots/growth_plot.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "graphics/plot_frame.h"
#include "graphics/plot_text.h"
#include "records/numbers.h"

namespace ostrabel::analysis {
namespace {

using graphics::Canvas;
using graphics::Plot;
using graphics::PlotLayout;
using graphics::Point;

constexpr double kDoseHeadroom = 1.2;
/// The intensity axis reaches a quarter above the brightest point before it is rounded up to a nice value, so
/// that the top of the plot stays free for the run numbers and labels while every point stands where the axis
/// reads its intensity.
constexpr double kIntensityHeadroom = 1.25;
/// However wild a solution, the points keep a sixth of the plot, so that they can be edited.
constexpr double kMaxSpanOverDoses = 5;
constexpr int kCurveSegments = 90;
/// Points closer than this fraction of the plot's width share a column of numbers.
constexpr double kColumnWidth = 0.04;
/// Doses up to this factor above the first of a column get a line of it.
constexpr double kLikeDoses = 1.05;

/// Undosed or dark points still need an axis to be divided by.
records::AxisScale AxisUpTo(double largest) { return records::ChooseAxisScale(largest > 0 ? largest : 1); }

void DrawGrowthFrame(Plot& plot, const GrowthPicture& picture, const GrowthPlotMapping& mapping) {
  const PlotLayout& layout = plot.layout();
  const Canvas canvas = plot.FullViewport();
  const double zero = mapping.At(0, 0).x;

  // The label starts under zero where the values at the ends of the axis leave it room.
  const std::string marked_label = fmt::format("0.   {}", picture.dose_label);
  const int end_value_width = layout.Chars(8);
  const bool marks_zero = zero > layout.plot_left + end_value_width &&
                          zero + canvas.TextWidth(marked_label) < layout.plot_right() - end_value_width;
  DrawPlotFrame(
      plot, {.title = picture.heading.title,
             .x = {marks_zero ? "" : picture.dose_label, mapping.min_dose(), mapping.max_dose()},
             .y = {"INTENSITY", 0, mapping.max_intensity()},
             .x_ticks = mapping.dose_ticks() <= graphics::kMostEqualIntervals ? mapping.dose_ticks() : 1});
  if (marks_zero) {
    canvas.Text({zero - layout.Chars(0.375), BelowAxisY(layout)}, marked_label, plot.colours().frame);
  }
  canvas.Line({zero, layout.plot_bottom()}, {zero, layout.plot_top()}, {plot.colours().frame});
}

void PlotFittedCurve(Plot& plot, const FittedCurve& curve, const GrowthPlotMapping& mapping) {
  const double first = std::max(curve.first_dose, mapping.min_dose());
  const auto point = [&](int i) {
    const double dose = std::lerp(first, mapping.max_dose(), static_cast<double>(i) / kCurveSegments);
    return mapping.At(dose, curve.gain * EvalGrowthFunction(curve.function, dose - curve.shift));
  };
  const Canvas canvas = plot.ClippedToPlot();
  for (int i = 0; i < kCurveSegments; i += curve.dashed ? 2 : 1) {
    canvas.Line(point(i), point(i + 1), {plot.colours().data});
  }
}

void PlotGrowthPoints(Plot& plot, const PointSeries& series, const GrowthPlotMapping& mapping) {
  for (const processing::GrowthMember& point : series.points) {
    PlotPoint(plot.FullViewport(), point.deleted ? DeletedSymbol(series.symbol) : series.symbol,
              mapping.At(point.dose, point.intensity), plot.colours().data);
  }
}

/// The numbers stand in columns near the top of the plot. A column holds the points that follow within a
/// few pixels; it is given one line for each point up to the first dose more than 5 % beyond its own, so
/// that the numbers of a run of like doses stack upwards and the last of them stands two lines below the
/// top. A second group's numbers stand beside the first's.
void NumberPoints(Plot& plot, const PointSeries& series, const GrowthPlotMapping& mapping) {
  const PlotLayout& layout = plot.layout();
  const std::vector<processing::GrowthMember>& points = series.points;
  const int count = static_cast<int>(points.size());
  const int right = layout.Chars(series.shifted ? 2.75 : 0.25);
  double column = -100;
  int line = 0;
  for (int i = 0; i < count; ++i) {
    const double x = mapping.At(points[i].dose, 0).x;
    if (x > column + kColumnWidth * layout.plot_width) {
      column = x;
      int end = i + 1;
      while (end < count - 1 && points[end].dose <= kLikeDoses * points[i].dose) ++end;
      // The last point joins the run whatever its dose.
      if (end == count - 1) end = count;
      line = end - i + 2;
    }
    --line;
    plot.ClippedToPlot().Text({column + right, layout.plot_top() + line * layout.text_line()},
                              records::IntToStr(points[i].index), plot.colours().text);
  }
}

void DrawEdMarker(Plot& plot, const EdMarker& marker, const GrowthPlotMapping& mapping) {
  const PlotLayout& layout = plot.layout();
  const Canvas canvas = plot.ClippedToPlot();
  const graphics::Pen pen{plot.colours().data};
  const Point on_curve = mapping.At(marker.dose, marker.level);
  const int bar_y = layout.plot_bottom() - layout.text_line();
  canvas.Line(mapping.At(marker.level_from, marker.level), mapping.At(marker.level_to, marker.level), pen);
  canvas.Line(on_curve, {on_curve.x, bar_y}, pen);

  const double left = mapping.At(marker.dose - marker.error, 0).x;
  const double right = mapping.At(marker.dose + marker.error, 0).x;
  const int reach = layout.TextHeights(0.375);
  canvas.Line({left, bar_y}, {right, bar_y}, pen);
  for (const double x : {left, right}) canvas.Line({x, bar_y - reach}, {x, bar_y + reach}, pen);
}

void DrawSolutionLabels(Plot& plot, const GrowthPicture& picture) {
  const PlotLayout& layout = plot.layout();
  const auto write = [&](int line, std::string_view name, double value) {
    graphics::GraphText(
        plot.FullViewport(),
        {layout.plot_right() - layout.Chars(14.5), layout.plot_bottom() - line * layout.text_line()},
        std::string(name) + FormatReal(value, records::RealFormat::kThreeDigits), plot.colours().data);
  };
  if (picture.chi_square) write(3, "Chi^2=", *picture.chi_square);
  if (picture.solution) {
    write(2, picture.solution->name, picture.solution->value);
    write(1, " +-", picture.solution->error);
  }
}

void DrawRangeLabel(Plot& plot, std::string_view range) {
  const PlotLayout& layout = plot.layout();
  const std::pair<double, std::string_view> lines[] = {{3.75, "Integrated"}, {5, "solution"}, {6.75, range}};
  for (const auto& [height, text] : lines) {
    plot.FullViewport().Text({layout.Chars(0.5), layout.TextHeights(height)}, text, plot.colours().text);
  }
}

}  // namespace

void DrawCaptions(Plot& plot, const PlotHeading& heading) {
  const PlotLayout& layout = plot.layout();
  const Canvas canvas = plot.FullViewport();
  if (heading.bleach_time) {
    canvas.Text({layout.plot_left - layout.Chars(5), layout.TextHeights(1.25)},
                fmt::format("{:.0f} min bleaching", *heading.bleach_time), plot.colours().frame);
  }
  canvas.Text({layout.plot_left + layout.Chars(0.5), layout.plot_top() + layout.TextHeights(0.5)},
              heading.caption, plot.colours().text);
  ShowGraphStatus(plot, heading.function_name);
}

GrowthPlotMapping::GrowthPlotMapping(const PlotLayout& layout, const GrowthPicture& picture)
    : layout_(layout) {
  double largest_dose = 0;
  double largest_intensity = 0;
  for (const PointSeries& series : picture.series) {
    for (const processing::GrowthMember& point : series.points) {
      largest_dose = std::max(largest_dose, point.dose);
      largest_intensity = std::max(largest_intensity, point.intensity);
    }
  }
  const records::AxisScale doses = AxisUpTo(kDoseHeadroom * largest_dose);
  const double tick = doses.max / doses.ticks;
  const double span = std::min(picture.dose_span, kMaxSpanOverDoses * doses.max) / tick;
  const int ticks_below_zero =
      std::max(records::Round(kDoseHeadroom * span), records::Round(std::ceil(span)));
  min_dose_ = -ticks_below_zero * tick;
  max_dose_ = doses.max;
  max_intensity_ = AxisUpTo(kIntensityHeadroom * largest_intensity).max;
  dose_ticks_ = doses.ticks + ticks_below_zero;
}

Point GrowthPlotMapping::At(double dose, double intensity) const {
  return {layout_.plot_left + (dose - min_dose_) / (max_dose_ - min_dose_) * layout_.plot_width,
          layout_.plot_bottom() - intensity / max_intensity_ * layout_.plot_height};
}

void DrawGrowthPlot(Plot& plot, const GrowthPicture& picture) {
  const GrowthPlotMapping mapping(plot.layout(), picture);
  DrawGrowthFrame(plot, picture, mapping);
  for (const FittedCurve& curve : picture.curves) PlotFittedCurve(plot, curve, mapping);
  if (picture.marker) DrawEdMarker(plot, *picture.marker, mapping);
  for (const PointSeries& series : picture.series) PlotGrowthPoints(plot, series, mapping);
  for (const PointSeries& series : picture.series) {
    if (series.numbered) NumberPoints(plot, series, mapping);
  }
  DrawCaptions(plot, picture.heading);
  DrawSolutionLabels(plot, picture);
  if (!picture.range_label.empty()) DrawRangeLabel(plot, picture.range_label);
}

}  // namespace ostrabel::analysis
