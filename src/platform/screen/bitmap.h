// The graphics screen or a printer page: indexed-colour pixels, and the strings that can be read on them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/screen/pixel_geometry.h"

namespace ostrabel::platform {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 16>;

/// A string that can still be read. Its characters share the box equally. Its blanks are transparent:
/// another string may stand in them.
struct DrawnString {
  std::string text;
  PixelBox box;
  std::uint8_t colour = 0;  ///< As it shows now, so also under an XOR highlight.
  std::uint8_t paper = 0;   ///< The colour behind it.
  bool vertical = false;    ///< Upright characters, one below the other.
};

class Bitmap {
 public:
  /// Following the strings costs memory for every pixel, which a printer page does without.
  enum class Strings { kFollowed, kIgnored };

  /// One character as a font has shaped it. Its ink lies on the bitmap.
  struct Letter {
    char character = ' ';
    PixelBox cell;
    std::vector<PixelPoint> ink;
  };

  /// All pixels 0. The palette starts with colour 0 black and the others white.
  Bitmap(int width, int height, Strings strings = Strings::kFollowed);

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] PixelBox bounds() const { return {0, 0, width_ - 1, height_ - 1}; }

  /// One palette index (0..15) per byte, row by row from the top.
  [[nodiscard]] std::span<const std::uint8_t> pixels() const { return pixels_; }
  [[nodiscard]] const Palette& palette() const { return palette_; }

  /// Changes with every drawing and with the palette.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

  /// Oldest first. Of a string that was partly wiped, the pieces that are left.
  [[nodiscard]] const std::vector<DrawnString>& strings() const;

  /// pixels() with paper in place of the ink of strings(), for a display that has characters of its own.
  [[nodiscard]] std::vector<std::uint8_t> PixelsWithoutStrings() const;

  /// 0 outside the bitmap.
  [[nodiscard]] std::uint8_t At(PixelPoint point) const;

  // What lies outside the bitmap is left out. XOR keeps a string readable; anything else wipes it.
  void SetPalette(const Palette& palette);
  void Set(PixelPoint point, std::uint8_t colour);
  void Xor(PixelPoint point, std::uint8_t colour);
  void Fill(const PixelBox& box, std::uint8_t colour);
  void Write(std::vector<Letter> letters, std::uint8_t colour, bool vertical);

 private:
  struct Writing {
    std::uint32_t serial = 0;
    std::vector<Letter> letters;
    bool vertical = false;
  };

  [[nodiscard]] std::size_t IndexOf(PixelPoint point) const;
  [[nodiscard]] bool Stands(const Letter& letter, std::uint32_t serial) const;
  [[nodiscard]] std::uint8_t PaperOf(const Letter& letter, std::uint32_t serial) const;
  [[nodiscard]] std::uint8_t ColourOf(const Letter& letter, std::uint32_t serial) const;
  void AddPieces(const Writing& writing) const;
  void ForgetWipedWritings();

  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  Palette palette_;
  std::uint64_t revision_ = 1;

  std::vector<std::uint32_t> owners_;  ///< For each pixel the serial of the writing whose ink it is, or 0.
  std::vector<Writing> writings_;
  std::uint32_t last_serial_ = 0;
  std::size_t writings_after_forgetting_ = 0;

  mutable std::vector<DrawnString> strings_;
  mutable std::uint64_t strings_revision_ = 0;
};

}  // namespace ostrabel::platform
