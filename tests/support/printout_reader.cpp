/*
 * Turns printer commands, bitmaps and PNG images into sets of dark dots that tests can compare.
 * For a raster, the command bytes are consumed from the front while the head's position down the
 * paper grows in inches. Only when a dot is recorded does it become a grid cell, so output of
 * different densities and languages ends up on the same grid. Input that stops in the middle of a
 * command throws, as an unknown command does.
 */
#include "support/printout_reader.h"

#include <png.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ostrabel::test {
namespace {

using platform::RasterLanguage;
using namespace std::string_view_literals;

/// A printer that knows where its head is, in inches.
class PaperModel {
 public:
  PaperModel(std::string_view bytes, RasterLanguage language, platform::Resolution dpi)
      : bytes_(bytes),
        language_(language),
        dpi_(dpi),
        feed_(language == RasterLanguage::kEscP24Pin ? 1.0 / 180 : 1.0 / 216) {}

  Dots Print() {
    while (!bytes_.empty()) {
      // Neither moves the head down. Each graphics command counts its columns from the left edge,
      // so a carriage return has nothing to undo.
      if (Take("\r") || Take("\f")) continue;
      if (Take("\n")) {
        down_ += line_spacing_;
      } else if (!Take("\x1B") || !(language_ == RasterLanguage::kPcl ? PclCommand() : DotMatrixCommand())) {
        throw std::runtime_error("unknown printer command");
      }
    }
    return dots_;
  }

 private:
  // Consumes the text only on a match, so that callers can try one command after another on the
  // same bytes.
  bool Take(std::string_view text) {
    if (!bytes_.starts_with(text)) return false;
    bytes_.remove_prefix(text.size());
    return true;
  }

  int Byte() {
    const auto byte = static_cast<std::uint8_t>(bytes_.at(0));
    bytes_.remove_prefix(1);
    return byte;
  }

  // Low byte first: 0x2C 0x01 gives 44 + 256 = 300. The low byte is read in a statement of its own
  // because the operands of + have no fixed order of evaluation.
  int Word() {
    const int low = Byte();
    return low + 256 * Byte();
  }

  void Dot(double across, double down) {
    dots_.emplace(std::lround(across * dpi_.x), std::lround(down * dpi_.y));
  }

  // Reads two characters, a decimal number and a closing letter, and matches them without the
  // number: "*b3W" becomes "*bW" with 3, and three data bytes follow.
  bool PclCommand() {
    std::string command{static_cast<char>(Byte()), static_cast<char>(Byte())};
    int number = 0;
    while (std::isdigit(bytes_.at(0)) != 0) number = 10 * number + Byte() - '0';
    command += static_cast<char>(Byte());
    if (command == "*tR") pcl_dot_ = 1.0 / number;
    if (command != "*bW") return command == "*tR" || command == "*rA" || command == "*rB" || command == "&lA";
    for (int i = 0; i < number; ++i) {
      const int byte = Byte();
      for (int bit = 0; bit < 8; ++bit) {
        // The shift binds tighter than the &, so the highest bit is the leftmost dot: bit 2 of
        // byte 1 is dot 10 of the row.
        if ((byte & 0x80 >> bit) != 0) Dot((8 * i + bit) * pcl_dot_, down_);
      }
    }
    // Also after a row without data, so "*b0W" leaves one blank row.
    down_ += pcl_dot_;
    return true;
  }

  bool DotMatrixCommand() {
    const bool ibm = language_ == RasterLanguage::kProPrinter;
    if (Take("J")) {
      down_ += Byte() * feed_;
    } else if (Take("2")) {
      line_spacing_ = 1.0 / 6;
    } else if (language_ == RasterLanguage::kEscP24Pin && Take("+")) {
      line_spacing_ = Byte() / 360.0;
    } else if (!ibm && Take("*")) {
      const int density = Byte();
      Columns(density, Word());
    } else if (ibm && Take("[\\\x04\0\0\0"sv)) {
      feed_ = 1.0 / Word();
    } else if (ibm && Take("[g")) {
      const int length = Word();
      // The length counts the density byte and three bytes for each column: 31 means 10 columns.
      Columns(Byte(), (length - 1) / 3);
    } else {
      return false;
    }
    return true;
  }

  // Leaves the head at the same height; only a feed or a new line moves it. A density missing from
  // the table throws.
  void Columns(int density, int count) {
    const int per_inch =
        std::map<int, int>{{0, 60}, {1, 120}, {3, 240}, {11, 180}, {12, 360}, {39, 180}, {40, 360}}.at(
            density);
    const int pins = density <= 3 ? 8 : 24;
    const double pitch = pins == 8 ? 1.0 / 72 : 1.0 / 180;
    int fired = 0;
    for (int column = 0; column < count; ++column) {
      int bits = 0;
      for (int i = 0; i < pins / 8; ++i) bits = bits << 8 | Byte();
      // Above 180 columns per inch a pin cannot fire in two neighbouring columns. What counts is
      // whether it fired, not whether it was asked to: a pin set in three columns running prints
      // the first and the third.
      fired = per_inch > 180 ? bits & ~fired : bits;
      for (int pin = 0; pin < pins; ++pin) {
        if ((fired >> (pins - 1 - pin) & 1) != 0) Dot(1.0 * column / per_inch, down_ + pin * pitch);
      }
    }
  }

  std::string_view bytes_;
  RasterLanguage language_;
  platform::Resolution dpi_;
  double feed_;
  double line_spacing_ = 1.0 / 6;
  double pcl_dot_ = 1.0 / 75;
  double down_ = 0;
  Dots dots_;
};

}  // namespace

Dots DotsOf(const platform::Bitmap& bitmap) {
  Dots dots;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) {
      if (bitmap.At({x, y}) != 0) dots.emplace(x, y);
    }
  }
  return dots;
}

Dots ReadRaster(std::string_view bytes, RasterLanguage language, platform::Resolution dpi) {
  return PaperModel(bytes, language, dpi).Print();
}

PngPicture ReadPng(std::span<const std::uint8_t> bytes) {
  png_image image{.version = PNG_IMAGE_VERSION};
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
    throw std::runtime_error(image.message);
  }
  // Set before the size is computed, since both the buffer size and the conversion by libpng
  // depend on it.
  image.format = PNG_FORMAT_GRAY;
  std::vector<std::uint8_t> grey(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, grey.data(), 0, nullptr) == 0) {
    throw std::runtime_error(image.message);
  }
  PngPicture picture{static_cast<int>(image.width), static_cast<int>(image.height)};
  for (int i = 0; i < std::ssize(grey); ++i) {
    // The rows follow each other without padding: at a width of 10, byte 23 is x 3, y 2.
    if (grey[i] < 128) picture.dark.emplace(i % picture.width, i / picture.width);
  }
  return picture;
}

}  // namespace ostrabel::test
