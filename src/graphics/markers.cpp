/*
 * Draws point symbols, pointers and highlight bars in whole pixels round a given place. PlotPoint
 * builds a Marker, which takes its size from the canvas's font, and picks one of its shapes. In
 * XOR a shape can be erased by the same call again, so place, font and colour must not change
 * between the two calls.
 */
#include "graphics/markers.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

#include "graphics/command_bar.h"
#include "records/numbers.h"

namespace ostrabel::graphics {
namespace {

using records::Round;

/// Draws the shapes round one place.
class Marker {
 public:
  // The place is rounded first, so that whole offsets from it stay on whole pixels. With a font 8
  // wide, size_ is 6 and half_ is 3.
  Marker(const Canvas& canvas, Point at, const Pen& pen)
      : canvas_(canvas),
        x_(std::nearbyint(at.x)),
        y_(std::nearbyint(at.y)),
        size_(Round(0.75 * canvas.font().width)),
        half_(size_ / 2),
        pen_(pen) {}

  void FilledSquare() const { canvas_.Bar(At(-half_, -half_), At(half_, half_), pen_.colour, pen_.mode); }

  void Square(LineStyle style) const {
    canvas_.Rectangle(At(-half_, -half_), At(half_, half_), Styled(style));
  }

  // The reach is half the diagonal of a square with side size_: for 6 it is 4.24, rounded to 4.
  void Diamond(LineStyle style) const {
    const int reach = Round(size_ / std::numbers::sqrt2);
    canvas_.Polygon({At(0, -reach), At(reach, 0), At(0, reach), At(-reach, 0)}, Styled(style));
  }

  // Points down, as y grows downwards. For size_ 6 the corners are (0, 4), (3, -2) and (-3, -2),
  // whose mean is the place itself.
  void Triangle() const {
    const int side = Round(size_ * 0.5);
    const int third = Round(size_ / (2 * std::numbers::sqrt3));
    canvas_.Polygon({At(0, 2 * third), At(side, -third), At(-side, -third)}, pen_);
  }

  /// A shaft twice the marker's size from the tip, and two strokes of the head back from it, all three pixels
  /// thick. The shaft lies to the right of the tip for +1, to the left for -1. Each pixel is drawn once, as
  /// strokes that met would cancel there in XOR.
  void Arrow(int side) const {
    std::set<std::pair<int, int>> dots;
    // Takes one step per pixel along the longer direction, so the stroke has no gaps, and widens
    // it by a pixel on both sides across that direction. The set drops dots that strokes share.
    const auto stroke = [&dots](int x0, int y0, int x1, int y1) {
      const bool flat = std::abs(x1 - x0) >= std::abs(y1 - y0);
      const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
      for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (steps == 0 ? 0 : Round(1.0 * i * (x1 - x0) / steps));
        const int y = y0 + (steps == 0 ? 0 : Round(1.0 * i * (y1 - y0) / steps));
        for (int across = -1; across <= 1; ++across)
          dots.insert(flat ? std::pair{x, y + across} : std::pair{x + across, y});
      }
    };
    stroke(0, 0, side * 2 * size_, 0);
    stroke(side, 1, side * half_, half_);
    stroke(side, -1, side * half_, -half_);
    for (const auto& [x, y] : dots) canvas_.Bar(At(x, y), At(x, y), pen_.colour, pen_.mode);
  }

  // Grows upwards from the tip. For half_ 3 the rows are 1, 3, 5, 7 and 7 pixels wide; the limit
  // on the reach repeats the widest row.
  void FilledTriangleDown() const {
    for (int i = 0; i <= half_ + 1; ++i) Row(-i, std::min(i, half_));
  }

  // Its tip is one pixel below the place, and the rows widen downwards from there.
  void FilledTriangleUp() const {
    for (int i = 0; i <= half_; ++i) Row(i + 1, i);
  }

  // Ignores the pen: colour and mode are fixed. For a font 8 by 8 it starts 2 pixels below the
  // place and is 10 high.
  void BarCursor() const {
    const platform::Font& font = canvas_.font();
    const int top = Round(0.25 * font.height);
    constexpr Colour kCursorColour = 1;
    canvas_.Bar(At(0, top), At(kCommandBarWidth * font.width - 3, top + Round(1.25 * font.height) - 1),
                kCursorColour, WriteMode::kXor);
  }

 private:
  [[nodiscard]] Point At(int right, int down) const { return {x_ + right, y_ + down}; }
  [[nodiscard]] Pen Styled(LineStyle style) const { return {pen_.colour, pen_.mode, style}; }
  void Row(int down, int reach) const {
    canvas_.Bar(At(-reach, down), At(reach, down), pen_.colour, pen_.mode);
  }

  Canvas canvas_;
  double x_;
  double y_;
  int size_;
  int half_;
  Pen pen_;
};

}  // namespace

void PlotPoint(const Canvas& canvas, Symbol symbol, Point at, Colour colour, WriteMode mode) {
  const Marker marker(canvas, at, {colour, mode});
  switch (symbol) {
    case Symbol::kBarCursor:
      return marker.BarCursor();
    case Symbol::kFilledSquare:
      return marker.FilledSquare();
    case Symbol::kSquare:
      return marker.Square(LineStyle::kSolid);
    case Symbol::kDottedSquare:
      return marker.Square(LineStyle::kDotted);
    case Symbol::kFirstDiamond:
    case Symbol::kDiamond:
      return marker.Diamond(LineStyle::kSolid);
    case Symbol::kDottedDiamond:
      return marker.Diamond(LineStyle::kDotted);
    // The name says where the arrow points, the argument where its shaft lies, hence +1 for left.
    case Symbol::kArrowLeft:
      return marker.Arrow(+1);
    case Symbol::kArrowRight:
      return marker.Arrow(-1);
    case Symbol::kTriangle:
      return marker.Triangle();
    case Symbol::kFilledTriangleDown:
      return marker.FilledTriangleDown();
    case Symbol::kFilledTriangleUp:
      return marker.FilledTriangleUp();
    case Symbol::kNone:
      return;
  }
}

// Starts 2 pixels above the text. With a font 8 high it reaches from y - 2 to y + 8.
void XorHighlightBar(const Canvas& canvas, Point at, int chars, Colour colour) {
  const double top = at.y - 2;
  canvas.Bar({at.x, top}, {at.x + chars * canvas.font().width, top + Round(1.25 * canvas.font().height)},
             colour, WriteMode::kXor);
}

}  // namespace ostrabel::graphics
