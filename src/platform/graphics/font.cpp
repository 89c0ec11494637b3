/*
 * Turns a character into a letter: the cell it fills and the list of its ink pixels, for the
 * caller to clip and draw. ShapeLetter takes the bitmap glyph for the default font or where no
 * strokes exist, and otherwise traces the strokes with a square pen.
 */
#include "platform/graphics/font.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/fonts/fonts.h"
#include "platform/graphics/line_walk.h"

namespace ostrabel::platform {
namespace {

/// Stretched to the cell. The stroked font falls back on this for Greek letters and blocks.
void InkBitmapGlyph(Bitmap::Letter& letter) {
  const auto character = static_cast<std::uint8_t>(letter.character);
  const PixelBox& cell = letter.cell;
  std::span<const std::uint8_t> rows = Glyph8x8(character);
  if (cell.height() >= 16) rows = Glyph8x16(character);
  for (int y = 0; y < cell.height(); ++y) {
    // Multiplies before dividing, to pick the nearest row above: 8 rows on 12 lines give 0, 0, 1,
    // 2, 2, 3 and so on.
    const std::uint8_t row = rows[y * rows.size() / cell.height()];
    for (int x = 0; x < cell.width(); ++x) {
      if ((row & 0x80 >> x * 8 / cell.width()) != 0) letter.ink.push_back({cell.left + x, cell.top + y});
    }
  }
}

void InkStrokedGlyph(Bitmap::Letter& letter, std::span<const StrokePoint> points) {
  const PixelBox& cell = letter.cell;
  const int pen = std::max(1, std::min(cell.width(), cell.height()) / 8);

  // The face is proportional. Letters wider than a digit are squeezed, so that columns of text line up.
  constexpr int kDigitWidth = 14;
  const auto [leftmost, rightmost] = std::ranges::minmax(points, {}, &StrokePoint::x);
  const double middle = (leftmost.x + rightmost.x) / 2.0;
  // Leaves room for the pen on both sides. A cell 24 wide with pen 3 gives 8, so 14 units span 16
  // pixels, and so do 20.
  const int half_width = (cell.width() * 5 / 6 - pen) / 2;
  const double x_scale = 2.0 * half_width / std::max(kDigitWidth, rightmost.x - leftmost.x);

  // Short descenders leave most of the cell to the capitals.
  const int top = cell.top + pen / 2;
  const int bottom = cell.bottom - (pen - 1) / 2;
  const int baseline = bottom - cell.height() / 6;
  // Two scales meet at the baseline: capitals fill top to baseline, descenders baseline to bottom.
  // Anything taller than a capital is held at top.
  const auto place = [&](const StrokePoint& point) {
    const double below = point.y - kStrokeBaseline;
    const double y = below > 0 ? below * (bottom - baseline) / (kStrokeDescender - kStrokeBaseline)
                               : below * (baseline - top) / (kStrokeBaseline - kStrokeCapitalTop);
    return PixelPoint{
        cell.left + (cell.width() - 1) / 2 + static_cast<int>(std::lround((point.x - middle) * x_scale)),
        std::max(top, baseline + static_cast<int>(std::lround(y)))};
  };

  // Neighbouring dabs overlap; this lets each pixel enter the ink once.
  std::vector<bool> inked(static_cast<std::size_t>(cell.width()) * cell.height());
  const auto dab = [&](PixelPoint centre) {
    for (int i = 0; i < pen * pen; ++i) {
      const PixelPoint pixel{centre.x - pen / 2 + i % pen, centre.y - pen / 2 + i / pen};
      if (!cell.Contains(pixel)) continue;
      // A proxy for the bit, not a copy, so assigning to it below marks inked.
      auto is_inked = inked[(pixel.y - cell.top) * cell.width() + pixel.x - cell.left];
      if (!is_inked) letter.ink.push_back(pixel);
      is_inked = true;
    }
  };
  for (std::size_t i = 1; i < points.size(); ++i) {
    if (!points[i].starts_stroke) WalkLine(place(points[i - 1]), place(points[i]), 1, cell, dab);
  }
}

}  // namespace

Bitmap::Letter ShapeLetter(const Font& font, char character, PixelPoint corner) {
  // Both edges belong to the cell, hence the - 1.
  Bitmap::Letter letter{character,
                        {corner.x, corner.y, corner.x + font.width - 1, corner.y + font.height - 1}};
  const auto strokes = StrokedGlyph(static_cast<std::uint8_t>(character));
  if (font == Font{} || strokes.empty()) {
    InkBitmapGlyph(letter);
  } else {
    InkStrokedGlyph(letter, strokes);
  }
  return letter;
}

}  // namespace ostrabel::platform
