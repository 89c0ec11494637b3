/*
 * Writes texts and numbers over whatever is on the plot. Each routine first fills the ground under
 * its text, so that old characters do not show through, and picks colours that keep the new ones
 * readable.
 */
#include "graphics/plot_text.h"

#include <string>
#include <utility>

#include "records/numbers.h"
#include "records/text.h"

namespace ostrabel::graphics {
namespace {

/// The same on every device.
constexpr Colour kBackground = kColourRoles.background;
// GraphText compares pixels with this one value, which only works while both sets of roles agree
// on it.
static_assert(kBackground == kMonoRoles.background);

/// The panel's first two lines stand on a band in the frame colour.
constexpr int kPanelHeadLines = 2;

}  // namespace

// Without kSurrounding the text contrasts with the pixel at its corner: on background it is
// written in the background colour on a bar of `colour`, elsewhere in `colour` on background.
void GraphText(const Canvas& canvas, Point at, std::string_view text, Colour colour, TextBacking backing) {
  if (text.empty()) return;
  Colour paper = kBackground;
  if (backing == TextBacking::kSurrounding) {
    // This pixel lies outside the bar, so an earlier text at the same place does not affect it.
    paper = canvas.GetPixel({at.x - 1, at.y - 1});
  } else if (canvas.GetPixel(at) == kBackground) {
    std::swap(paper, colour);
  }
  canvas.Bar(at, {at.x + canvas.TextWidth(text) - 1, at.y + canvas.font().height - 1}, paper);
  canvas.Text(at, text, colour);
}

void ShowGraphStatus(Plot& plot, std::string_view status) {
  const PlotLayout& layout = plot.layout();
  const Point at{layout.Chars(0.5), layout.TextHeights(2.5)};
  // The whole width of the panel: a status may be longer than a command bar is wide.
  plot.Clear(at, {layout.Chars(16) + 1, at.y + layout.text_height - 1});
  plot.FullViewport().Text(at, status, plot.colours().text);
}

void ShowBottomLine(Plot& plot, std::string_view text) {
  plot.ClearBottomLine();
  plot.FullViewport().Text({plot.layout().plot_left, plot.layout().bottom_line_y()}, text,
                           plot.colours().text);
}

void ShowGraphComment(Plot& plot, std::string_view comment) {
  ShowBottomLine(plot, "Comment: " + std::string(comment));
}

void ShowPanelNumber(Plot& plot, int x, int line, std::int64_t value, int width) {
  const PlotLayout& layout = plot.layout();
  const ColourRoles& colours = plot.colours();
  // Places right of this limit count as on the band whatever their line.
  const bool on_band = x > layout.plot_left - layout.Chars(5) || line <= kPanelHeadLines;
  const Colour paper = on_band ? colours.frame : colours.background;
  // The padding makes a shorter number cover a longer one: 7 in a width of 4 wipes out 1234.
  const std::string number = records::PadLeft(records::IntToStr(value), width);

  const Canvas canvas = plot.FullViewport();
  const int y = layout.PanelLineY(line);
  canvas.Bar({x, y}, {x + canvas.TextWidth(number) - 1, y + layout.text_line()}, paper);
  // Where the paper has the text colour, the number would vanish, so it takes the background
  // colour.
  canvas.Text({x, y}, number, paper == colours.text ? colours.background : colours.text);
}

}  // namespace ostrabel::graphics
