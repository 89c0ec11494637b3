/*
 * Draws a loaded LookPicture on the screen or on a printer page: frame, curves, captions, legend
 * and a column of run numbers. One Mapping, made from the layout and the scale in the settings,
 * places both the curves and the lines to their peaks, so that they agree with the axes. Drawing
 * and CurveInLegendAt take the legend page from the same helper, so a click finds the curve whose
 * name was drawn there. Nothing is kept between calls.
 */
#include "processing/look/look_drawing.h"

#include <algorithm>
#include <span>

#include "graphics/plot_frame.h"
#include "records/numbers.h"

namespace ostrabel::processing {
namespace {

using graphics::Plot;
using graphics::PlotLayout;
using graphics::Point;

constexpr int kShinesAcrossPlot = 20;
constexpr int kLegendWidth = 16;
/// What the command bar takes from the bottom of the left panel, in line pitches.
constexpr int kBarPitches = 9;
/// In pixels: well off any plot.
constexpr double kFarAway = 10000;

/// From a place along the axis and an intensity to the screen.
class Mapping {
 public:
  // A plot 400 pixels wide gives each shine 20 pixels. On the other axes a place is one data point
  // of the layout's own width. The layout is kept by reference and must outlive the mapping.
  Mapping(const PlotLayout& layout, LookAxis axis, double scale)
      : layout_(layout),
        pixels_per_place_(axis == LookAxis::kShines
                              ? static_cast<double>(layout.plot_width) / kShinesAcrossPlot
                              : layout.point_scale),
        scale_(scale) {}

  Point operator()(double place, double intensity) const {
    return {
        layout_.plot_left + 1 + place * pixels_per_place_,
        layout_.plot_bottom() - std::clamp(intensity / scale_ * layout_.plot_height, -kFarAway, kFarAway)};
  }

 private:
  const PlotLayout& layout_;
  double pixels_per_place_;
  double scale_;
};

void DrawLookFrame(Plot& plot, const LookPicture& picture, double scale) {
  graphics::PlotFrame frame{
      .title = picture.title, .x = graphics::kTemperatureAxis, .y = {"INTENSITY", 0, scale}};
  if (picture.axis == LookAxis::kChannels) frame.x = graphics::kOslChannelAxis;
  if (picture.axis == LookAxis::kShines) {
    frame.x = {"SINGLE ALIQUOT OSL SHINE", 0, kShinesAcrossPlot};
    frame.x_ticks = kShinesAcrossPlot;
  }
  graphics::DrawPlotFrame(plot, frame);
  // Mixed pictures keep the temperature axis below and get the channels as a second one above.
  if (picture.axis == LookAxis::kMixed)
    graphics::DrawAxes(plot, graphics::kOslChannelAxis, graphics::AxisPlace::kAbove);
}

void DrawCaptions(Plot& plot, const LookPicture& picture) {
  const PlotLayout& layout = plot.layout();
  const auto write = [&](int x, double line, std::string_view text) {
    plot.FullViewport().Text({x, layout.plot_top() + line * layout.line_pitch}, text, plot.colours().text);
  };
  // A shine starts in the top left corner.
  const int left = layout.plot_left + layout.Chars(0.5);
  const int indent = picture.axis == LookAxis::kChannels ? layout.plot_width / 3 : 0;
  write(left + indent, 0.5, picture.file_name);
  write(left + indent, 1.5, picture.caption);
  write(left, 3, picture.note);
}

void DrawTraces(Plot& plot, const LookPicture& picture, const Mapping& to_screen) {
  const graphics::ColourRoles& colours = plot.colours();
  for (const Trace& trace : picture.traces) {
    std::vector<Point> points;
    for (const double value : trace.values)
      points.push_back(to_screen(trace.start + static_cast<double>(points.size()), value));
    // Run kinds have colours of their own only where they are mixed. Backgrounds take the text
    // colour in either case.
    const int kind = picture.axis == LookAxis::kMixed ? trace.run_kind : records::kTlRunKind;
    plot.ClippedToPlot().Polyline(points,
                                  {trace.background ? colours.text : GetRunGraphColour(colours, kind)});
  }
}

std::span<const ListedCurve> LegendPage(const Plot& plot, const LookPicture& picture, bool second) {
  const std::size_t size = LegendPageSize(plot);
  // The second page may be asked for only while the list is longer than one page, since the offset
  // must not pass the end. With 30 lines to a page, a list of 42 leaves 12 for it. The printer
  // gets the first page regardless.
  const auto rest = std::span(picture.list).subspan(second && !plot.is_printer() ? size : 0);
  return rest.first(std::min(size, rest.size()));
}

void DrawLookLegend(Plot& plot, std::span<const ListedCurve> page) {
  int y = 0;
  for (const ListedCurve& curve : page) {
    plot.FullViewport().Text({0, y}, curve.legend.substr(0, kLegendWidth), plot.colours().text);
    y += plot.layout().text_line();
  }
}

/// The numbers stand in the order of the list, about the middle of the plot's right edge.
void DrawRunNumberColumn(Plot& plot, const LookPicture& picture, const Mapping& to_screen,
                         bool connect_peaks) {
  const PlotLayout& layout = plot.layout();
  const graphics::Canvas canvas = plot.ClippedToPlot();
  const int step = layout.text_line();
  const int top_height = layout.plot_margin + layout.plot_height;
  const int x = layout.plot_right() - layout.Chars(3);
  // Worked out as a height above the bottom of the screen. With a top height of 300, a step of 10
  // and 9 curves it is (300 + 100) / 2 = 200; with 60 curves it would be 455 and is held at 290,
  // one line below the top.
  int y = layout.max_y -
          std::min(top_height - step, (top_height + step * (static_cast<int>(picture.list.size()) + 1)) / 2);
  for (const ListedCurve& curve : picture.list) {
    // Numbers that no longer fit are left out, and their peak lines with them.
    if (y + layout.text_height > layout.plot_bottom()) break;
    canvas.Text({x, y}, records::IntToStr(curve.number), plot.colours().text);
    if (connect_peaks) {
      canvas.Line(to_screen(curve.peak_place, curve.peak_height), {x - 2, y + layout.text_height / 2},
                  {plot.colours().text});
    }
    y += step;
  }
}

}  // namespace

void DrawLookPicture(Plot& plot, const LookPicture& picture, const LookSettings& settings) {
  const Mapping to_screen(plot.layout(), picture.axis, settings.scale);
  DrawLookFrame(plot, picture, settings.scale);
  DrawTraces(plot, picture, to_screen);
  DrawCaptions(plot, picture);
  DrawLookLegend(plot, LegendPage(plot, picture, settings.second_legend_page));
  DrawRunNumberColumn(plot, picture, to_screen, settings.connect_peaks);
}

int LegendPageSize(const Plot& plot) {
  const PlotLayout& layout = plot.layout();
  // Only the screen has a command bar to leave room for. With a height of 479, a pitch of 16 and
  // text lines of 10 it holds (479 - 144) / 10 = 33 names, the printer 47.
  return (layout.max_y - (plot.is_printer() ? 0 : kBarPitches * layout.line_pitch)) / layout.text_line();
}

std::optional<int> CurveInLegendAt(const Plot& plot, const LookPicture& picture, const LookSettings& settings,
                                   int x, int y) {
  const auto page = LegendPage(plot, picture, settings.second_legend_page);
  const int line = y / plot.layout().text_line();
  // A negative `y` needs its own test: -3 / 10 is 0 in whole numbers and would hit the first name.
  if (x > plot.layout().Chars(kLegendWidth) || y < 0 || line >= std::ssize(page)) return std::nullopt;
  return page[line].number;
}

}  // namespace ostrabel::processing
