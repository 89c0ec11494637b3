// The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the U. S. National Bureau
// of Standards. The format of their data was originally created by James Hurt, Cognition, Inc.
#include "platform/fonts/fonts.h"

namespace ostrabel::platform {
namespace {

// Written by embed_fonts: kRows8x16, kRows8x8, kStrokePoints and kStrokeStarts (from the blank onwards).
#include "font_tables.inc"

}  // namespace

std::span<const std::uint8_t, 16> Glyph8x16(std::uint8_t character) { return kRows8x16[character]; }

std::span<const std::uint8_t, 8> Glyph8x8(std::uint8_t character) { return kRows8x8[character]; }

std::span<const StrokePoint> StrokedGlyph(std::uint8_t character) {
  if (character < ' ' || character > '~') return {};
  const int glyph = character - ' ';
  return {kStrokePoints + kStrokeStarts[glyph], kStrokePoints + kStrokeStarts[glyph + 1]};
}

}  // namespace ostrabel::platform
