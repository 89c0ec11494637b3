/*
 * Holds the bitmap of one device and hands out canvases on it that differ in origin and clipping.
 * The clearing methods fill fixed parts of the layout with the device's background through those
 * same canvases.
 */
#include "graphics/plot.h"

namespace ostrabel::graphics {

using platform::Bitmap;

Plot::Plot(const Device& device, const platform::Clock& clock)
    : device_(device),
      layout_(ComputePlotLayout(device.max_x, device.max_y, device.font)),
      bitmap_(device.width, device.height,
              device.is_printer ? Bitmap::Strings::kIgnored : Bitmap::Strings::kFollowed),
      clock_(&clock) {
  bitmap_.SetPalette(device.palette);
}

Canvas Plot::FullViewport() {
  return Canvas(bitmap_, device_.font, device_.line_width).Viewport({0, 0}, {layout_.max_x, layout_.max_y});
}

// One pixel in from the box on each side, so that curves and ClearPlotArea leave its lines alone.
Canvas Plot::PlotViewport() {
  return FullViewport().Viewport({layout_.plot_left + 1, layout_.plot_top() + 1},
                                 {layout_.plot_right() - 1, layout_.plot_bottom() - 1});
}

Canvas Plot::ClippedToPlot() {
  // Moves the origin back by the inner viewport's own offset. With plot_left at 170 the shift is
  // -171, so x = 171 falls on the first column inside the box.
  return PlotViewport().Viewport({-layout_.plot_left - 1, -layout_.plot_top() - 1},
                                 {layout_.plot_width, layout_.plot_height});
}

void Plot::Clear(Point corner, Point opposite) { FullViewport().Bar(corner, opposite, colours().background); }

void Plot::ClearScreen() {
  FullViewport().FillViewport(colours().background);
  // The frame went with the rest of the screen.
  frame_drawn_ = false;
}

void Plot::ClearPlotArea() { PlotViewport().FillViewport(colours().background); }

void Plot::ClearLeftPanel() { Clear({0, 0}, {layout_.Chars(16) + 1, layout_.max_y}); }

void Plot::ClearBottomLine() {
  Clear({layout_.plot_left, layout_.bottom_line_y() - 1}, {layout_.max_x, layout_.max_y});
}

}  // namespace ostrabel::graphics
