// The symbols that mark points on a plot.
#pragma once

#include "graphics/plot.h"

namespace ostrabel::graphics {

/// The symbol after a point's own marks it as deleted.
enum class Symbol {
  kBarCursor = 0,  ///< Across a row of a command bar, always in XOR.
  kFilledSquare = 1,
  kSquare = 2,
  kDottedSquare = 3,
  kFirstDiamond = 4,  ///< Looks like kDiamond, and so does its deleted form.
  kDiamond = 5,
  kDottedDiamond = 6,
  kArrowLeft = 7,  ///< An arrow has its tip at the place.
  kArrowRight = 8,
  kTriangle = 9,
  kNone = 10,
  kFilledTriangleDown = 11,  ///< A filled triangle has its tip at the place too.
  kFilledTriangleUp = 12,
};

[[nodiscard]] constexpr Symbol DeletedSymbol(Symbol symbol) { return Symbol{static_cast<int>(symbol) + 1}; }

/// One symbol at a place in the canvas's pixels. Points of data take the data colour; arrows and filled
/// triangles are pointers, in a colour of the caller's choice. Drawn twice in XOR, a symbol is gone again.
void PlotPoint(const Canvas& canvas, Symbol symbol, Point at, Colour colour,
               WriteMode mode = WriteMode::kCopy);

/// Highlights `chars` characters of the text line at a place; a second call takes the highlight away.
void XorHighlightBar(const Canvas& canvas, Point at, int chars, Colour colour);

}  // namespace ostrabel::graphics
