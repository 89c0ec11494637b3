// The windows that the reader console tiles the screen with.
#pragma once

#include <string_view>

#include "ui/console.h"

namespace ostrabel::reader {

struct ConsoleWindow {
  ui::Rect area;
  ui::Attribute colours = ui::kReverse;
  /// A framed window has its title on the left; the others have it centred.
  bool framed = false;

  /// Draws the window empty.
  void Draw(ui::Console& console, std::string_view title) const;
  /// Rows and columns count from the window's corner. The text is cut at its right edge.
  void Write(ui::Console& console, std::string_view text, int row, int col, bool highlighted = false) const;

  [[nodiscard]] ui::Rect inside() const {
    return {area.col + 1, area.row + 1, area.width - 2, area.height - 2};
  }
};

}  // namespace ostrabel::reader
