// Finds cells for the strings of a bitmap, on a terminal that has fewer rows than the bitmap has lines of
// text.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen/bitmap.h"

namespace ostrabel::platform {

struct PlacedLetter {
  char character = ' ';
  /// Its cell on the bitmap.
  PixelBox box;
  std::uint8_t colour = 0;
  std::uint8_t paper = 0;
  int col = 0;
  int row = 0;
};

/// Each string goes to its nearest cell. Strings that would meet there move apart and keep their order, and
/// only letters for which the terminal has no room at all are left out.
[[nodiscard]] std::vector<PlacedLetter> LayOutStrings(const Bitmap& bitmap, int columns, int rows);

}  // namespace ostrabel::platform
