/*
 * Derives the whole layout from the device's last pixel coordinates and its font, so a plot keeps
 * its proportions on any device.
 */
#include "graphics/plot_layout.h"

#include "records/numbers.h"

namespace ostrabel::graphics {

using records::Round;

int PlotLayout::Chars(double count) const { return Round(count * char_width); }

int PlotLayout::TextHeights(double count) const { return Round(count * text_height); }

PlotLayout ComputePlotLayout(int max_x, int max_y, const platform::Font& font) {
  const int plot_width = Round((max_x + 1) * 0.703);
  // Seven text heights stay free, about half above and half below. With max_y 479 and a font 8
  // high the plot is 423 high and its margin 28.
  const int plot_height = max_y - 7 * font.height;
  return {.max_x = max_x,
          .max_y = max_y,
          .plot_left = Round((max_x + 1) * 0.266),
          .plot_width = plot_width,
          .plot_height = plot_height,
          .plot_margin = (max_y + 1 - plot_height) / 2,
          .line_pitch = (max_y + 1) / 34,
          .point_scale = static_cast<double>(plot_width) / kPointsAcrossPlot,
          .char_width = font.width,
          .text_height = font.height};
}

}  // namespace ostrabel::graphics
