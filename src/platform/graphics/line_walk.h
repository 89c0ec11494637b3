// The pixels of a straight line, for the canvas and the stroked font.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/screen/pixel_geometry.h"

namespace ostrabel::platform {

/// Calls visit(pixel) once for each pixel of the line inside `clip`, the same pixels from either end. The
/// work is bounded by the size of `clip`, not by the length of the line.
template <typename Visit>
void WalkLine(PixelPoint from, PixelPoint to, int width, PixelBox clip, Visit visit) {
  // A steep line is a flat one with x and y exchanged.
  const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
  if (steep) {
    from = {from.y, from.x};
    to = {to.y, to.x};
    clip = {clip.top, clip.left, clip.bottom, clip.right};
  }
  if (from.x > to.x) std::swap(from, to);
  const std::int64_t run = std::max(to.x - from.x, 1);
  const std::int64_t rise = to.y - from.y;
  for (int x = std::max(from.x, clip.left); x <= std::min(to.x, clip.right); ++x) {
    const auto climbed = static_cast<int>((2 * rise * (x - from.x) + (rise < 0 ? -run : run)) / (2 * run));
    const int first = from.y + climbed - width / 2;
    for (int y = std::max(first, clip.top); y <= std::min(first + width - 1, clip.bottom); ++y) {
      visit(steep ? PixelPoint{y, x} : PixelPoint{x, y});
    }
  }
}

}  // namespace ostrabel::platform
