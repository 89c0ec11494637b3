// Places and rectangles on a bitmap: x runs to the right and y downwards.
#pragma once

#include <algorithm>

namespace ostrabel::platform {

struct PixelPoint {
  int x = 0;
  int y = 0;

  bool operator==(const PixelPoint&) const = default;
};

/// All four edges belong to the box.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = -1;
  int bottom = -1;

  [[nodiscard]] int width() const { return right - left + 1; }
  [[nodiscard]] int height() const { return bottom - top + 1; }
  [[nodiscard]] bool empty() const { return right < left || bottom < top; }
  [[nodiscard]] bool Contains(PixelPoint point) const {
    return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
  }
  [[nodiscard]] PixelBox Intersection(const PixelBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }

  bool operator==(const PixelBox&) const = default;
};

}  // namespace ostrabel::platform
