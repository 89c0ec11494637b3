// A bitmap on a terminal.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/code_page.h"
#include "platform/screen/text_pixels.h"
#include "platform/terminal/picture.h"
#include "platform/terminal/string_layout.h"

namespace ostrabel::platform {
namespace {

// Pixels and colours are taken modulo this before they index an array, so none reaches past its
// end.
constexpr int kColours = std::tuple_size_v<Palette>;

constexpr char32_t kBrailleBlank = 0x2800;
constexpr int kDotColumns = 2;
constexpr int kDotRows = 4;
constexpr std::uint8_t kDotBits[kDotRows][kDotColumns] = {
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

/// A click this near to a string, in its row, means that string's line, wherever that had to be moved to.
constexpr int kStringReach = 12;

/// The colour of the text screen for each of the bitmap's.
using ColourMap = std::array<std::uint8_t, kColours>;

int Square(int value) { return value * value; }

// Takes the text colour with the smallest squared distance in red, green and blue. Of two that are
// equally near, min_element gives the lower number.
ColourMap NearestTextColours(const Palette& palette) {
  ColourMap map{};
  std::ranges::transform(palette, map.begin(), [](Rgb wanted) {
    const auto distance = [&](Rgb rgb) {
      return Square(rgb.red - wanted.red) + Square(rgb.green - wanted.green) + Square(rgb.blue - wanted.blue);
    };
    return std::ranges::min_element(kTextPalette, {}, distance) - kTextPalette.begin();
  });
  return map;
}

PixelPoint Middle(const PixelBox& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

/// Any pixel that differs from the cell's paper raises its dot, so that no thin line is lost.
TerminalCell BrailleCell(std::span<const std::uint8_t> pixels, int width, const PixelBox& box,
                         const ColourMap& colours) {
  std::array<int, kColours> counts{};
  std::array<std::uint8_t, kColours> dots_of{};
  for (int y = box.top; y <= box.bottom; ++y) {
    // Stretches the box over four dot rows: in a box 16 pixels high, offset 5 falls in dot row 5 *
    // 4 / 16 = 1. A box without rows skips the loop, and with it the division.
    const auto& bits = kDotBits[(y - box.top) * kDotRows / box.height()];
    for (int x = box.left; x <= box.right; ++x) {
      const int colour = pixels[y * width + x] % kColours;
      ++counts[colour];
      dots_of[colour] |= bits[(x - box.left) * kDotColumns >= box.width() ? 1 : 0];
    }
  }
  const auto commonest = [&] { return std::ranges::max_element(counts) - counts.begin(); };
  // The commonest colour is the paper only from three quarters of the box up: 96 of 128 pixels are
  // enough, while 95 leave colour 0 as the paper.
  const auto paper = 4 * counts[commonest()] >= 3 * box.width() * box.height() ? commonest() : 0;
  // With the paper struck out, the next commonest() finds the foreground among the other colours.
  counts[paper] = 0;
  dots_of[paper] = 0;
  char32_t dots = 0;
  for (const std::uint8_t bits : dots_of) dots |= bits;

  TerminalCell cell{.background = colours[paper], .place = Middle(box)};
  if (dots != 0) {
    cell.character = kBrailleBlank + dots;
    cell.foreground = colours[commonest()];
  }
  return cell;
}

/// The highlight behind a string goes wherever the string does. Left as dots, it would mark another line.
void RemoveHighlight(const DrawnString& string, const Bitmap& bitmap, std::vector<std::uint8_t>& pixels) {
  const PixelPoint middle = Middle(string.box.Intersection(bitmap.bounds()));
  const auto is_paper = [&](int x, int y) {
    return bitmap.bounds().Contains({x, y}) && pixels[y * bitmap.width() + x] == string.paper;
  };
  if (string.paper == 0 || !is_paper(middle.x, middle.y)) return;
  // Grows from the middle along one row and one column, not as a flood fill. is_paper is false
  // outside the bitmap, which ends the loops at its edges.
  PixelBox band{middle.x, middle.y, middle.x, middle.y};
  while (is_paper(band.left - 1, middle.y)) --band.left;
  while (is_paper(band.right + 1, middle.y)) ++band.right;
  while (is_paper(middle.x, band.top - 1)) --band.top;
  while (is_paper(middle.x, band.bottom + 1)) ++band.bottom;
  // Paper that reaches further up and down is part of the picture and stays. For a string 8 pixels
  // high, a band of 16 goes and one of 17 does not.
  if (band.height() > 2 * string.box.height()) return;
  for (int y = band.top; y <= band.bottom; ++y) {
    std::ranges::replace(std::span(pixels).subspan(y * bitmap.width() + band.left, band.width()),
                         string.paper, 0);
  }
}

void DrawDots(const Bitmap& bitmap, const ColourMap& colours, TerminalPicture& picture) {
  std::vector<std::uint8_t> pixels = bitmap.PixelsWithoutStrings();
  for (const DrawnString& string : bitmap.strings()) RemoveHighlight(string, bitmap, pixels);
  const auto x_of = [&](int col) { return col * bitmap.width() / picture.columns; };
  const auto y_of = [&](int row) { return row * bitmap.height() / picture.rows; };
  for (int row = 0; row < picture.rows; ++row) {
    for (int col = 0; col < picture.columns; ++col) {
      // A box ends just before the next begins, so rounding leaves no gaps or overlaps: 640 pixels
      // on 100 columns give 0 to 5, 6 to 11, 12 to 18.
      const PixelBox box{x_of(col), y_of(row), x_of(col + 1) - 1, y_of(row + 1) - 1};
      picture.At(col, row) = BrailleCell(pixels, bitmap.width(), box, colours);
    }
  }
}

void DrawStrings(const Bitmap& bitmap, const ColourMap& colours, TerminalPicture& picture) {
  const std::vector<PlacedLetter> letters = LayOutStrings(bitmap, picture.columns, picture.rows);
  // From far to near, so that the nearest letter writes last: a cell 3 columns from one letter and
  // 8 from another gets the height of the first.
  for (int reach = kStringReach; reach > 0; --reach) {
    for (const PlacedLetter& letter : letters) {
      for (const int col : {letter.col - reach, letter.col + reach}) {
        if (col >= 0 && col < picture.columns) picture.At(col, letter.row).place.y = Middle(letter.box).y;
      }
    }
  }
  // Has to follow the loop above, which also changes the places of cells that hold letters.
  for (const PlacedLetter& letter : letters) {
    picture.At(letter.col, letter.row) = {ToUnicode(letter.character), colours[letter.colour % kColours],
                                          colours[letter.paper % kColours], false, Middle(letter.box)};
  }
}

// Goes by the places of the cells, so the pointer also finds a string that was moved. The picture
// must have at least one cell.
void DrawPointer(const Mouse& mouse, TerminalPicture& picture) {
  TerminalCell& cell = *std::ranges::min_element(picture.cells, {}, [&](const TerminalCell& candidate) {
    return std::abs(candidate.place.x - mouse.x()) + std::abs(candidate.place.y - mouse.y());
  });
  std::swap(cell.foreground, cell.background);
}

}  // namespace

TerminalPicture PictureOfBitmap(const Bitmap& bitmap, const Mouse& mouse, int columns, int rows) {
  TerminalPicture picture(columns, rows);
  const ColourMap colours = NearestTextColours(bitmap.palette());
  // The strings overwrite dots, and the pointer comes last because it searches the places that
  // both have set.
  DrawDots(bitmap, colours, picture);
  DrawStrings(bitmap, colours, picture);
  if (mouse.visible()) DrawPointer(mouse, picture);
  return picture;
}

}  // namespace ostrabel::platform
