/*
 * Keeps a page of cells and writes to it through a window, in which the cursor moves, wraps and
 * scrolls. GotoXY, Write and LineFeed keep the cursor inside the window, and Row relies on that
 * when it turns window rows into cells of the page.
 */
#include "platform/screen/text_screen.h"

#include <algorithm>

namespace ostrabel::platform {

void TextScreen::SetWindow(const Rect& window) {
  const bool fits = window.col >= 1 && window.width >= 1 && window.col + window.width - 1 <= kColumns &&
                    window.row >= 1 && window.height >= 1 && window.row + window.height - 1 <= kRows;
  if (!fits) return;
  window_ = window;
  // Has to follow the new window_, because GotoXY checks against it.
  GotoXY(1, 1);
}

Cursor TextScreen::ScreenCursor() const {
  return {window_.col + cursor_.col - 1, window_.row + cursor_.row - 1, cursor_.visible};
}

void TextScreen::GotoXY(int col, int row) {
  if (col < 1 || col > window_.width || row < 1 || row > window_.height) return;
  cursor_.col = col;
  cursor_.row = row;
}

void TextScreen::Write(std::string_view text) {
  for (const char character : text) {
    switch (character) {
      case '\r':
        cursor_.col = 1;
        break;
      case '\n':
        LineFeed();
        break;
      case '\b':
        cursor_.col = std::max(cursor_.col - 1, 1);
        break;
      default:
        Row(cursor_.row)[cursor_.col - 1] = {character, attribute_};
        // Wraps at once, so a character in the last cell of the bottom row already scrolls the
        // window.
        if (++cursor_.col > window_.width) {
          cursor_.col = 1;
          LineFeed();
        }
    }
  }
}

void TextScreen::Clear() {
  for (int row = 1; row <= window_.height; ++row) std::ranges::fill(Row(row), Cell{' ', attribute_});
  GotoXY(1, 1);
}

void TextScreen::ClearToEndOfLine() {
  std::ranges::fill(Row(cursor_.row).subspan(cursor_.col - 1), Cell{' ', attribute_});
}

std::span<Cell> TextScreen::Row(int row) {
  // Both rows count from 1, hence the 2: row 1 of a window at row 5 skips 4 screen rows.
  return std::span(page_).subspan((window_.row + row - 2) * kColumns + window_.col - 1, window_.width);
}

void TextScreen::LineFeed() {
  if (cursor_.row < window_.height) {
    ++cursor_.row;
    return;
  }
  // Goes from the top down, so that each row is copied before it is overwritten.
  for (int row = 1; row < window_.height; ++row) std::ranges::copy(Row(row + 1), Row(row).begin());
  std::ranges::fill(Row(window_.height), Cell{' ', attribute_});
}

}  // namespace ostrabel::platform
