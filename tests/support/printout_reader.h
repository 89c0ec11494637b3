// Reads pictures back from what a printer was sent.
#pragma once

#include <cstdint>
#include <set>
#include <span>
#include <string_view>
#include <utility>

#include "platform/printer/raster.h"
#include "platform/screen/bitmap.h"

namespace ostrabel::test {

/// Each as x, y.
using Dots = std::set<std::pair<int, int>>;

/// The pixels that are not of colour 0.
[[nodiscard]] Dots DotsOf(const platform::Bitmap& bitmap);

/// The dots that a printer of this language puts on the paper, on a grid of this resolution. Like the
/// printer, it drops a dot that follows another too closely. Throws on a command that it does not know.
[[nodiscard]] Dots ReadRaster(std::string_view bytes, platform::RasterLanguage language,
                              platform::Resolution dpi);

struct PngPicture {
  int width = 0;
  int height = 0;
  Dots dark;
};

[[nodiscard]] PngPicture ReadPng(std::span<const std::uint8_t> bytes);

}  // namespace ostrabel::test
