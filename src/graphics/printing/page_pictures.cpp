/*
 * Builds each picture backwards: Inked visits every dot of the result and asks a function whether
 * the source has ink there, so turning or stretching leaves no gaps. What differs between the
 * three conversions is the size they hand to Inked and the test they give it.
 */
#include "graphics/printing/page_pictures.h"

#include <algorithm>

#include "graphics/colours.h"

namespace ostrabel::graphics {
namespace {

using platform::Bitmap;

/// A black-and-white picture, from a function that says whether there is ink at x, y.
template <typename HasInk>
Bitmap Inked(int width, int height, HasInk has_ink) {
  Bitmap picture(width, height, Bitmap::Strings::kIgnored);
  picture.SetPalette(PaperPalette());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (has_ink(x, y)) picture.Set({x, y}, 1);
    }
  }
  return picture;
}

}  // namespace

Bitmap Turned(const Bitmap& page) {
  return Inked(page.height(), page.width(), [&](int x, int y) {
    // The bottom row of the page becomes the left column: on a page 50 high, result dot (0, 0)
    // reads (0, 49).
    return page.At({y, page.height() - 1 - x}) != 0;
  });
}

Bitmap AsOnPaper(const Bitmap& page, platform::Resolution dpi) {
  const int fine = std::max(dpi.x, dpi.y);
  const int margin = fine / 4;
  return Inked(page.width() * fine / dpi.x + 2 * margin, page.height() * fine / dpi.y + 2 * margin,
               [&](int x, int y) {
                 return x >= margin && y >= margin &&
                        page.At({(x - margin) * dpi.x / fine, (y - margin) * dpi.y / fine}) != 0;
               });
}

Bitmap InBlackAndWhite(const Bitmap& screen) {
  const std::vector<std::uint8_t> paper = screen.PixelsWithoutStrings();
  return Inked(screen.width(), screen.height(), [&](int x, int y) {
    const Colour behind = paper[static_cast<std::size_t>(y) * screen.width() + x];
    const bool is_text = screen.At({x, y}) != behind;
    // Text on colour 0 gives true != false, ink; a bare band false != true, ink; text on a band
    // true != true, blank.
    return is_text != (behind != 0);
  });
}

}  // namespace ostrabel::graphics
