// What a terminal of a given size shows of the text screen or of a bitmap.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/mouse.h"
#include "platform/screen/bitmap.h"
#include "platform/screen/text_screen.h"

namespace ostrabel::platform {

/// Its colours are those of the text screen, 0 to 15.
struct TerminalCell {
  char32_t character = U' ';
  std::uint8_t foreground = ForegroundOf(kNormal);
  std::uint8_t background = 0;
  bool blinks = false;
  /// Where the mouse driver takes a click on the cell to be.
  PixelPoint place;
};

/// Columns and rows count from 0.
struct TerminalPicture {
  TerminalPicture(int columns, int rows) : columns(columns), rows(rows), cells(columns * rows) {}

  [[nodiscard]] TerminalCell& At(int col, int row) { return cells[row * columns + col]; }

  int columns;
  int rows;
  std::vector<TerminalCell> cells;
  /// Its column and row; empty while it is hidden.
  std::optional<PixelPoint> cursor;
};

/// Cell for cell from the top left corner. A low terminal does without the emptiest rows.
[[nodiscard]] TerminalPicture PictureOfText(const TextScreen& text, const Mouse& mouse, int columns,
                                            int rows);

/// Fills the terminal: the strings as characters, and all else as braille dots.
[[nodiscard]] TerminalPicture PictureOfBitmap(const Bitmap& bitmap, const Mouse& mouse, int columns,
                                              int rows);

}  // namespace ostrabel::platform
