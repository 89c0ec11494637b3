/*
 * Turns the character cells into pixels on a new bitmap, cell by cell and with the cursor last.
 * The mouse pointer is worked into a copy of the page first, so the screen's own cells stay
 * unchanged. Strings are not followed, as glyphs are set pixel by pixel.
 */
#include "platform/screen/text_pixels.h"

#include <algorithm>

#include "platform/fonts/fonts.h"

namespace ostrabel::platform {
namespace {

// Flips the three colour bits of both halves and keeps brightness and blinking: 0x07 becomes 0x70.
constexpr Attribute kPointerMask = 0x77;
constexpr int kCursorTop = 13;
constexpr int kCursorBottom = 14;

void DrawCell(Bitmap& bitmap, PixelPoint corner, Cell cell, bool lit) {
  // A new bitmap is 0 all over, so paper 0 needs no filling.
  if (const std::uint8_t paper = BackgroundOf(cell.attribute); paper != 0) {
    bitmap.Fill({corner.x, corner.y, corner.x + kCellWidth - 1, corner.y + kCellHeight - 1}, paper);
  }
  if (cell.character == ' ' || (Blinks(cell.attribute) && !lit)) return;
  const auto glyph = Glyph8x16(cell.character);
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      // Bit 7 is the leftmost pixel: x = 0 tests 0x80 and x = 7 tests 0x01.
      if ((glyph[y] << x & 0x80) != 0) bitmap.Set({corner.x + x, corner.y + y}, ForegroundOf(cell.attribute));
    }
  }
}

}  // namespace

TextPage PageWithPointer(const TextScreen& text, const Mouse& mouse) {
  TextPage page = text.page();
  if (mouse.visible()) {
    const int col = std::clamp(mouse.x() / kMousePixelsPerCell, 0, kColumns - 1);
    const int row = std::clamp(mouse.y() / kMousePixelsPerCell, 0, kRows - 1);
    page[row * kColumns + col].attribute ^= kPointerMask;
  }
  return page;
}

Bitmap DrawTextScreen(const TextScreen& text, const Mouse& mouse, bool lit) {
  Bitmap bitmap(kColumns * kCellWidth, kRows * kCellHeight, Bitmap::Strings::kIgnored);
  bitmap.SetPalette(kTextPalette);
  const TextPage page = PageWithPointer(text, mouse);
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      DrawCell(bitmap, {col * kCellWidth, row * kCellHeight}, page[row * kColumns + col], lit);
    }
  }
  if (const Cursor cursor = text.ScreenCursor(); cursor.visible && lit) {
    const int left = (cursor.col - 1) * kCellWidth;
    const int top = (cursor.row - 1) * kCellHeight;
    // The colour comes from the page with the pointer, so a cursor under the pointer is inverted
    // too.
    bitmap.Fill({left, top + kCursorTop, left + kCellWidth - 1, top + kCursorBottom},
                ForegroundOf(page[(cursor.row - 1) * kColumns + cursor.col - 1].attribute));
  }
  return bitmap;
}

}  // namespace ostrabel::platform
