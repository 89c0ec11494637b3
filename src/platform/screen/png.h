// A bitmap as a PNG file.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen/bitmap.h"

namespace ostrabel::platform {

/// Pixel for pixel, in the colours of its palette.
[[nodiscard]] std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap);

}  // namespace ostrabel::platform
