// Where the plot box, the panel and the text lines lie on a screen or a printer page.
#pragma once

#include "platform/graphics/font.h"

namespace ostrabel::graphics {

/// The points of a curve that go across the plot.
inline constexpr int kPointsAcrossPlot = 100;

/// All in pixels. Screen y runs downwards; a "height" is counted up from max_y.
struct PlotLayout {
  int max_x = 0;
  int max_y = 0;
  int plot_left = 0;
  int plot_width = 0;
  int plot_height = 0;
  int plot_margin = 0;     ///< The height of the plot's bottom edge.
  int line_pitch = 0;      ///< From one row of a command bar or of the panel to the next.
  double point_scale = 0;  ///< From one curve point to the next.
  int char_width = 0;      ///< Of "M", and of every other character.
  int text_height = 0;

  [[nodiscard]] int plot_right() const { return plot_left + plot_width; }
  /// The screen y of the plot box's edges.
  [[nodiscard]] int plot_bottom() const { return max_y - plot_margin; }
  [[nodiscard]] int plot_top() const { return plot_bottom() - plot_height; }

  /// So many character widths, or text heights, in whole pixels.
  [[nodiscard]] int Chars(double count) const;
  [[nodiscard]] int TextHeights(double count) const;
  /// From one line of running text to the next: 1.25 text heights.
  [[nodiscard]] int text_line() const { return TextHeights(1.25); }

  /// The screen y of the text on a line of the left panel, counted from 1.
  [[nodiscard]] int PanelLineY(int line) const { return line * line_pitch - text_line(); }
  /// The screen y of the line under the plot that holds comments, prompts and messages.
  [[nodiscard]] int bottom_line_y() const { return max_y - text_line(); }
};

[[nodiscard]] PlotLayout ComputePlotLayout(int max_x, int max_y, const platform::Font& font);

}  // namespace ostrabel::graphics
