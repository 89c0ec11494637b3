/*
 * Builds the palettes as 8-bit colours from two older notations, register bits and six-bit levels,
 * and picks the colour number for the data of a run graph.
 */
#include "graphics/colours.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace ostrabel::graphics {
namespace {

using platform::Palette;
using platform::Rgb;

constexpr int kFirstOslKind = 20;
// Indexed by kind less 20, so the kinds 20 to 28 have an entry; kind 22 gets colour 1.
constexpr std::array<Colour, 9> kOslColours{2, 6, 1, 10, 11, 12, 9, 5, 4};

/// A palette register holds two thirds of blue, green and red in bits 0-2, and one third in bits 3-5.
Rgb FromRegister(int bits) {
  const auto gun = [bits](int bit) {
    // Register 60 has bits 2 to 5 set: red gets 0xAA + 0x55 = 255, green and blue only 0x55 = 85.
    return static_cast<std::uint8_t>(0xAA * (bits >> bit & 1) + 0x55 * (bits >> (bit + 3) & 1));
  };
  return {gun(2), gun(1), gun(0)};
}

Rgb FromSixBits(Rgb colour) {
  // Stretches 0..63 to 0..255, rounding down: 63 becomes 255 and 40 becomes 161.
  const auto gun = [](int level) { return static_cast<std::uint8_t>(level * 255 / 63); };
  return {gun(colour.red), gun(colour.green), gun(colour.blue)};
}

}  // namespace

Colour GetRunGraphColour(const ColourRoles& roles, int kind) {
  const bool is_osl = kind >= kFirstOslKind && kind < kFirstOslKind + std::ssize(kOslColours);
  // With any roles but the full colour set, every kind is drawn in the data colour.
  return is_osl && roles == kColourRoles ? kOslColours[kind - kFirstOslKind] : roles.data;
}

Palette VgaPalette() {
  constexpr std::array kRegisters{7, 1, 2, 60, 4, 5, 62, 7, 56, 57, 58, 59, 60, 56, 63, 0};
  Palette palette;
  std::ranges::transform(kRegisters, palette.begin(), FromRegister);
  return palette;
}

Palette SvgaPalette() {
  Palette palette{Rgb{40, 40, 40}, {0, 0, 40},   {0, 40, 0},   {63, 10, 10}, {40, 7, 7}, {40, 0, 40},
                  {40, 30, 0},     {49, 49, 49}, {26, 26, 26}, {0, 0, 63},   {9, 63, 9}, {0, 63, 63},
                  {40, 7, 7},      {20, 20, 20}, {63, 63, 63}, {0, 0, 0}};
  std::ranges::transform(palette, palette.begin(), FromSixBits);
  return palette;
}

// Only entry 0, the background in both sets of roles, is given; the others keep the default `Rgb`.
Palette PaperPalette() { return {Rgb{255, 255, 255}}; }

}  // namespace ostrabel::graphics
