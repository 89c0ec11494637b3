// The glyphs of the text screen and of plots. The build embeds them from the host's font packages.
#pragma once

#include <cstdint>
#include <span>

namespace ostrabel::platform {

/// The rows of a code page 437 character from the top; bit 7 is the leftmost pixel.
[[nodiscard]] std::span<const std::uint8_t, 16> Glyph8x16(std::uint8_t character);
[[nodiscard]] std::span<const std::uint8_t, 8> Glyph8x8(std::uint8_t character);

/// A corner of a stroked glyph: x from the glyph's middle, y downwards.
struct StrokePoint {
  std::int8_t x;
  std::int8_t y;
  bool starts_stroke;  ///< The pen is lifted on the way here.
};

/// Heights in the units of StrokePoint.
inline constexpr int kStrokeCapitalTop = -12;
inline constexpr int kStrokeBaseline = 9;
inline constexpr int kStrokeDescender = 16;

/// Empty for the blank and for every character outside printable ASCII.
[[nodiscard]] std::span<const StrokePoint> StrokedGlyph(std::uint8_t character);

}  // namespace ostrabel::platform
