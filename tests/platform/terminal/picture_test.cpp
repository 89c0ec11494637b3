/*
 * Converts a text screen or a bitmap into the cells of a terminal of a given size and checks what
 * is readable where. Besides its character and colours, a cell has a place, the point on the
 * original screen that a click there stands for. The tests compare both, since rows may be moved
 * or left out to make things fit.
 */
#include "platform/terminal/picture.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/screen/text_pixels.h"

namespace ostrabel::platform {
namespace {

const Mouse kNoMouse(false);

/// The column and row at which the text starts.
std::optional<PixelPoint> Find(const TerminalPicture& picture, std::string_view text) {
  const auto found = std::search(
      picture.cells.begin(), picture.cells.end(), text.begin(), text.end(),
      [](const TerminalCell& cell, char c) { return cell.character == static_cast<char32_t>(c); });
  // std::search finds an empty text at the very start, which would pass for a hit.
  if (text.empty() || found == picture.cells.end()) return std::nullopt;
  const int index = static_cast<int>(found - picture.cells.begin());
  return PixelPoint{index % picture.columns, index / picture.columns};
}

void Write(Bitmap& bitmap, int x, int y, std::string_view text) {
  std::vector<Bitmap::Letter> letters;
  for (const char character : text) {
    // Each letter has a box of 8 x 8 pixels and one dot of ink at its middle, 3 down from the top;
    // a blank has no ink.
    letters.push_back({character, {x, y, x + 7, y + 7}});
    if (character != ' ') letters.back().ink = {{x + 3, y + 3}};
    x += 8;
  }
  bitmap.Write(letters, 14, false);
}

TEST(TerminalPicture, With24RowsLeavesOutTheLowestEmptyOneAndClicksStillHit) {
  TextScreen text;
  for (int row = 1; row <= kRows; ++row) {
    text.GotoXY(1, row);
    text.Write(row == 3 || row == 10 ? "" : row == 20 ? "\xBA" : fmt::format("row {:02}", row));
  }

  TerminalPicture picture = PictureOfText(text, kNoMouse, 80, 24);
  // Rows 3 and 10 are empty and 10 is the lower, so it goes and row 11 moves up to y = 9. Row 20
  // holds just a box line, which counts as content. The last terminal row therefore stands for
  // text row 25, y = 24 on the original screen.
  EXPECT_EQ(Find(picture, "row 09"), (PixelPoint{0, 8}));
  EXPECT_EQ(Find(picture, "row 11"), (PixelPoint{0, 9}));
  EXPECT_EQ(picture.cursor, (PixelPoint{6, 23}));
  EXPECT_EQ(picture.At(2, 23).place, (PixelPoint{2 * kMousePixelsPerCell, 24 * kMousePixelsPerCell}));
  EXPECT_EQ(Find(PictureOfText(text, kNoMouse, 132, 50), "row 25"), (PixelPoint{0, 24}));
}

TEST(TerminalPicture, DrawsThinLinesAsDotsInTheirColour) {
  Bitmap bitmap(640, 480);
  bitmap.SetPalette(kTextPalette);
  bitmap.Fill({0, 19, 639, 19}, 12);
  bitmap.Fill({15, 0, 15, 479}, 12);

  TerminalPicture picture = PictureOfBitmap(bitmap, kNoMouse, 80, 24);
  // A cell covers 8 x 20 pixels and a Braille dot 4 x 5. The line at y = 19 falls in the lowest
  // dots of row 0, and the one at x = 15 in the right-hand dots of column 1.
  EXPECT_EQ(std::u32string({picture.At(0, 0).character, picture.At(1, 0).character,
                            picture.At(1, 1).character, picture.At(2, 1).character}),
            U"⣀⣸⢸ ");
  EXPECT_EQ(picture.At(1, 1).foreground, 12);
}

TEST(TerminalPicture, KeepsEveryItemOfATightCommandBarReadableAndClickable) {
  constexpr int kItems = 12;
  const auto top_of = [](int item) { return 350 + 10 * item; };
  Bitmap bitmap(640, 480);
  Write(bitmap, 320, 100, "Dose =    Gy");
  // Starts at 320 + 7 * 8 = 376, on the blanks of the text above, so the two must merge into one
  // line.
  Write(bitmap, 376, 100, "12");
  Write(bitmap, 40, 470, "Hit any key");
  bitmap.SetPalette(kTextPalette);
  bitmap.Fill({0, top_of(2) - 1, 104, top_of(2) + 8}, 1);
  for (int item = 0; item < kItems; ++item) Write(bitmap, 0, top_of(item), fmt::format("item {:02}", item));

  for (const auto& [columns, rows] : {std::pair(80, 24), {80, 60}, {200, 50}}) {
    TerminalPicture picture = PictureOfBitmap(bitmap, kNoMouse, columns, rows);
    EXPECT_EQ(Find(picture, "Dose = 12 Gy"), (PixelPoint{columns / 2, 103 * rows / 480}));
    EXPECT_TRUE(Find(picture, "Hit any key"));
    for (int item = 0; item < kItems; ++item) {
      // With 24 rows, a row spans 20 pixels and would hold two items by position alone, so each
      // needs a row of its own.
      const int row = Find(picture, fmt::format("item {:02}", item)).value().y;
      // A click beside the text still has to hit the item: for item 0, y = 350 + 3 = 353.
      EXPECT_EQ(picture.At(9, row).place.y, top_of(item) + 3);
      EXPECT_EQ(picture.At(0, row).background, item == 2 ? 1 : 0);
      EXPECT_EQ(picture.At(9, row).character, U' ');
    }
  }
  EXPECT_EQ(PictureOfBitmap(bitmap, kNoMouse, 1, 1).cells.size(), 1);
  EXPECT_TRUE(Find(PictureOfBitmap(bitmap, kNoMouse, 700, 500), "Hit any key"));
}

}  // namespace
}  // namespace ostrabel::platform
