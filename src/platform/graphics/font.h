// The lettering of graphics: every character fills a cell of the same size.
#pragma once

#include "platform/screen/bitmap.h"

namespace ostrabel::platform {

/// The size of a character's cell, descenders and spacing included. The 8 x 8 cell takes the bitmap font,
/// and every other size the stroked font.
struct Font {
  int width = 8;
  int height = 8;

  bool operator==(const Font&) const = default;
};

/// The ink of a code page 437 character in the cell with this top left corner. It never leaves the cell.
[[nodiscard]] Bitmap::Letter ShapeLetter(const Font& font, char character, PixelPoint corner);

}  // namespace ostrabel::platform
