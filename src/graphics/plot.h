// A screen or a printer page to draw a plot on. A routine that draws on a Plot serves both.
//
// Nothing here has a current colour, write mode, position or viewport. Each call says what it needs:
//
//   DrawPlotFrame(plot, {.title = "Look", .x = kTemperatureAxis, .y = {"INTENSITY", 0, scale}});
//   plot.PlotViewport().Polyline(points, {plot.colours().data});
//   plot.FullViewport().Text({x, y}, file_name, plot.colours().text);
#pragma once

#include "graphics/colours.h"
#include "graphics/plot_layout.h"
#include "platform/clock.h"
#include "platform/graphics/canvas.h"

namespace ostrabel::graphics {

using platform::Canvas;
using platform::LineStyle;
using platform::Pen;
using platform::Point;
using platform::WriteMode;

/// What a screen mode or a printer mode gives to draw on.
struct Device {
  int width = 0;
  int height = 0;
  int max_x = 0;  ///< A plot may be kept to less than the whole device.
  int max_y = 0;
  platform::Font font;
  int line_width = 1;
  platform::Palette palette;
  ColourRoles colours = kColourRoles;
  bool is_printer = false;
};

class Plot {
 public:
  /// The clock dates the plot.
  Plot(const Device& device, const platform::Clock& clock);

  [[nodiscard]] const PlotLayout& layout() const { return layout_; }
  [[nodiscard]] const ColourRoles& colours() const { return device_.colours; }
  [[nodiscard]] bool is_printer() const { return device_.is_printer; }
  [[nodiscard]] const platform::Bitmap& bitmap() const { return bitmap_; }
  [[nodiscard]] const platform::Clock& clock() const { return *clock_; }

  /// The whole screen, in screen coordinates.
  [[nodiscard]] Canvas FullViewport();
  /// The inside of the plot box, with (0, 0) at its top left and its bottom row at y = plot_height - 2.
  [[nodiscard]] Canvas PlotViewport();
  /// Screen coordinates, but clipped to the inside of the plot box.
  [[nodiscard]] Canvas ClippedToPlot();

  /// Whether DrawPlotFrame has drawn a whole frame since the screen was cleared or graphics entered.
  [[nodiscard]] bool frame_drawn() const { return frame_drawn_; }
  void set_frame_drawn(bool drawn) { frame_drawn_ = drawn; }

  void ClearScreen();
  void ClearPlotArea();
  void ClearLeftPanel();
  void ClearBottomLine();
  /// Fills a rectangle, in screen coordinates, with the background.
  void Clear(Point corner, Point opposite);

 private:
  Device device_;
  PlotLayout layout_;
  platform::Bitmap bitmap_;
  const platform::Clock* clock_;
  bool frame_drawn_ = false;
};

}  // namespace ostrabel::graphics
