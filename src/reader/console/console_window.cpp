/*
 * Paints a window row by row, with Write turning window positions into screen positions.
 */
#include "reader/console/console_window.h"

#include <algorithm>
#include <string>

namespace ostrabel::reader {
namespace {

/// The left, middle and right characters of a row.
std::string Row(std::string_view characters, int width) {
  // The width must be at least 2, since the middle takes what the two ends leave.
  return characters[0] + std::string(width - 2, characters[1]) + characters[2];
}

}  // namespace

void ConsoleWindow::Draw(ui::Console& console, std::string_view title) const {
  for (int row = 1; row <= area.height; ++row) {
    const std::string_view frame = row == 1             ? "\xDA\xC4\xBF"
                                   : row == area.height ? "\xC0\xC4\xD9"
                                                        : "\xB3 \xB3";
    Write(console, Row(framed ? frame : "   ", area.width), row, 1);
  }
  // A centred title of 11 characters in a width of 23 starts in column 12 / 2 + 1 = 7.
  Write(console, title, 1, framed ? 2 : (area.width - static_cast<int>(title.size())) / 2 + 1, true);
}

void ConsoleWindow::Write(ui::Console& console, std::string_view text, int row, int col,
                          bool highlighted) const {
  // Exchanges foreground and background: 0x70 becomes 0x07.
  const auto swapped = static_cast<ui::Attribute>(colours << 4 | colours >> 4);
  // Past the right edge the length would be negative and turn into a huge count, hence the floor
  // of 0.
  console.WriteAttrAt(text.substr(0, std::max(area.width - col + 1, 0)), area.row + row - 1,
                      area.col + col - 1, highlighted ? swapped : colours);
}

}  // namespace ostrabel::reader
