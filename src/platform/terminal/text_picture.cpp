// The text screen on a terminal.
#include <algorithm>
#include <numeric>
#include <span>

#include "platform/code_page.h"
#include "platform/screen/text_pixels.h"
#include "platform/terminal/picture.h"

namespace ostrabel::platform {
namespace {

/// How much the operator would miss a cell. The sides of a frame go on in the next row; text does not.
int Worth(Cell cell) {
  const char32_t character = ToUnicode(cell.character);
  if (character == U' ') return BackgroundOf(cell.attribute) == 0 ? 0 : 1;
  if (character == U'│' || character == U'║') return 1;
  return character >= U'─' && character <= U'▓' ? 100 : 10'000;
}

int RowWorth(const TextScreen& text, int row) {
  const auto cells = std::span(text.page()).subspan(row * kColumns, kColumns);
  const Cursor cursor = text.ScreenCursor();
  const int for_cursor = cursor.visible && cursor.row == row + 1 ? kColumns * Worth({'_'}) : 0;
  return std::transform_reduce(cells.begin(), cells.end(), for_cursor, std::plus(), Worth);
}

/// Of rows that are equally empty the lowest goes, so that as many as possible keep their places.
std::vector<int> RowsToShow(const TextScreen& text, int room) {
  std::vector<int> rows(kRows);
  std::iota(rows.rbegin(), rows.rend(), 0);
  while (std::ssize(rows) > room) {
    rows.erase(std::ranges::min_element(rows, {}, [&](int row) { return RowWorth(text, row); }));
  }
  std::ranges::reverse(rows);
  return rows;
}

}  // namespace

TerminalPicture PictureOfText(const TextScreen& text, const Mouse& mouse, int columns, int rows) {
  TerminalPicture picture(columns, rows);
  const TextPage page = PageWithPointer(text, mouse);
  const Cursor cursor = text.ScreenCursor();
  const std::vector<int> shown = RowsToShow(text, rows);
  for (int row = 0; row < rows; ++row) {
    const int source_row = row < kRows ? shown[row] : kRows - 1;
    for (int col = 0; col < columns; ++col) {
      TerminalCell& cell = picture.At(col, row);
      if (row < kRows && col < kColumns) {
        const auto [character, attribute] = page[source_row * kColumns + col];
        cell = {ToUnicode(character), ForegroundOf(attribute), BackgroundOf(attribute), Blinks(attribute)};
        if (cursor == Cursor{col + 1, source_row + 1, true}) picture.cursor = {col, row};
      }
      cell.place = {std::min(col, kColumns - 1) * kMousePixelsPerCell, source_row * kMousePixelsPerCell};
    }
  }
  return picture;
}

}  // namespace ostrabel::platform
