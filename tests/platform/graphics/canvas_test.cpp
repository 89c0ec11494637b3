/*
 * Draws on small bitmaps through Canvas and checks two things: the pixels, and the strings that a
 * bitmap remembers as text. Rows turns the pixels into lines of characters, so an expectation
 * looks like the picture itself, and Texts lists the remembered strings. The first tests cover
 * clipping, XOR drawing and extreme coordinates, and one checks the shapes of letters. Those on
 * DrawnStrings follow what becomes of a string when something is drawn over it.
 */
#include "platform/graphics/canvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/printout_reader.h"

namespace ostrabel::platform {
namespace {

using test::DotsOf;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Rows(const Bitmap& bitmap) {
  std::vector<std::string> rows(bitmap.height());
  for (int y = 0; y < bitmap.height(); ++y) {
    // The colour is the index into this string, so 0 shows as a dot and 15 as F.
    for (int x = 0; x < bitmap.width(); ++x) rows[y] += ".123456789ABCDEF"[bitmap.At({x, y})];
  }
  return rows;
}

std::vector<std::string> Texts(const Bitmap& bitmap) {
  std::vector<std::string> texts;
  for (const DrawnString& string : bitmap.strings()) texts.push_back(string.text);
  return texts;
}

TEST(Canvas, DrawsFromTheViewportsCornerAndClipsToIt) {
  Bitmap bitmap(12, 7);
  const Canvas inside = Canvas(bitmap).Viewport({1, 1}, {10, 5});
  inside.Line({-3, -1}, {12, 4}, {1});
  inside.Line({0, 4}, {20, 4}, {2, WriteMode::kCopy, LineStyle::kDotted});
  // The corners may come in any order. Rounding and clipping leave columns 8 to 9 and rows 0 to 1
  // of the viewport, which are columns 9 to 10 and rows 1 to 2 of the bitmap.
  inside.Bar({30, 0.6}, {7.5, -9}, 3);
  EXPECT_THAT(Rows(bitmap), ElementsAre("............",  //
                                        ".11......33.",  //
                                        "...111...33.",  //
                                        "......111...",  //
                                        ".........11.",  //
                                        ".22..22..22.",  //
                                        "............"));
  EXPECT_EQ(inside.GetPixel({8, 1}), 3);
}

TEST(Canvas, XorShapesLookAsCopiedOnesDoAndGoWhenDrawnAgain) {
  // The shapes keep clear of one another, since XOR would cancel dots they shared. Within one
  // shape each dot must be toggled just once, even at corners and joints, or gaps would show.
  const auto draw = [](const Canvas& canvas, WriteMode mode) {
    canvas.Rectangle({1, 1}, {9, 9}, {5, mode});
    canvas.Circle({20, 6}, 4, {5, mode});
    canvas.Polyline(std::vector<Point>{{0, 20}, {10, 12}, {20, 20}, {39, 21}}, {5, mode});
    canvas.Line({3, 25}, {36, 28}, {5, mode, LineStyle::kThick});
  };
  Bitmap copied(40, 32);
  Bitmap toggled(40, 32);
  draw(Canvas(copied), WriteMode::kCopy);
  draw(Canvas(toggled), WriteMode::kXor);
  EXPECT_EQ(Rows(toggled), Rows(copied));
  draw(Canvas(toggled), WriteMode::kXor);
  EXPECT_THAT(DotsOf(toggled), IsEmpty());
}

TEST(Canvas, WildCoordinatesAreClippedOrLeftOut) {
  Bitmap bitmap(5, 3);
  const Canvas canvas(bitmap);
  const double infinity = std::numeric_limits<double>::infinity();
  canvas.Line({-1e300, 0}, {infinity, 0}, {1});
  // The line is so steep that it has not left column 2 in the rows that are visible. The calls
  // after it must leave no dot.
  canvas.Line({2, 1}, {3, 1e18}, {2});
  canvas.Line({0, 2}, {NAN, 2}, {3});
  canvas.Bar({0, 0}, {4, NAN}, 3);
  canvas.Text({NAN, -infinity}, "lost", 3);
  canvas.Circle({1e9, 0}, std::numeric_limits<int>::max(), {3});
  canvas.Viewport({1e30, 1e30}, {infinity, infinity}).FillViewport(3);
  EXPECT_THAT(Rows(bitmap), ElementsAre("11111", "..2..", "..2.."));
}

TEST(Font, EveryCharacterHasInkAndKeepsItInsideItsCell) {
  for (const Font font : {Font{8, 8}, Font{6, 9}, Font{10, 12}, Font{29, 22}, Font{24, 36}}) {
    // The range leaves out the space and code 255, which are blank in the DOS code page.
    for (int character = '!'; character < 255; ++character) {
      const Bitmap::Letter letter = ShapeLetter(font, static_cast<char>(character), {100, 50});
      EXPECT_FALSE(letter.ink.empty()) << character << " at width " << font.width;
      EXPECT_TRUE(std::ranges::all_of(letter.ink, [&](PixelPoint dot) { return letter.cell.Contains(dot); }));
    }
  }
}

class DrawnStrings : public testing::Test {
 protected:
  Bitmap bitmap_{200, 60};
  Canvas canvas_{bitmap_};
};

TEST_F(DrawnStrings, StandUnderCurvesAndHighlights) {
  canvas_.Text({16, 8}, "Ramp on ", 13);
  canvas_.VerticalText({0, 20}, "UP", 10, 14);
  canvas_.Line({0, 7}, {199, 16}, {15});
  canvas_.Bar({10, 6}, {100, 17}, 4, WriteMode::kXor);

  // Eight letters of 8 dots from column 16 end at column 79. The XOR bar covers the whole box, so
  // it changes both the letters' colour and the paper, from 0 to 4. The vertical letters are 10
  // dots apart, so P fills rows 30 to 37.
  ASSERT_THAT(Texts(bitmap_), ElementsAre("Ramp on ", "UP"));
  const DrawnString& row = bitmap_.strings()[0];
  EXPECT_EQ(row.box, (PixelBox{16, 8, 79, 15}));
  EXPECT_EQ(row.colour, 13 ^ 4);
  EXPECT_EQ(row.paper, 4);
  EXPECT_TRUE(bitmap_.strings()[1].vertical);
  EXPECT_EQ(bitmap_.strings()[1].box, (PixelBox{0, 20, 7, 37}));
  // Without the strings no dot of UP's colour is left, while the line that crossed the text is
  // still there.
  EXPECT_EQ(std::ranges::count(bitmap_.PixelsWithoutStrings(), 14), 0);
  EXPECT_GT(std::ranges::count(bitmap_.PixelsWithoutStrings(), 15), 0);
}

TEST_F(DrawnStrings, GoWhenWipedInAnyWay) {
  canvas_.Text({0, 0}, "by itself", 14);
  canvas_.Text({0, 0}, "by itself", 0);
  canvas_.Text({0, 10}, "by blocks", 14);
  // Thirteen full blocks cover 104 dots, more than the 72 of the text.
  canvas_.Text({0, 10}, std::string(13, '\xDB'), 0);
  canvas_.Text({0, 20}, "by a bar", 14);
  canvas_.Bar({0, 20}, {199, 27}, 14);
  canvas_.Text({0, 30}, "left,gone,right", 14);
  // Columns 32 to 79 hold ",gone,", characters 4 to 9, so the string is split and "right" begins
  // at column 80.
  canvas_.Bar({32, 30}, {79, 37}, 0);
  EXPECT_THAT(Texts(bitmap_), ElementsAre("left", "right"));
  EXPECT_EQ(bitmap_.strings()[1].box.left, 80);
}

TEST_F(DrawnStrings, ANightOfCountingLeavesOnlyTheLastNumber) {
  canvas_.Text({0, 0}, "pt", 14);
  // Drawing "pt" again in the same place must replace the remembered string and not add another,
  // or the list would grow with each of the 40001 counts.
  for (int count = 0; count <= 40000; ++count) {
    canvas_.Text({0, 0}, "pt", 14);
    canvas_.Bar({40, 0}, {99, 7}, 0);
    canvas_.Text({40, 0}, std::to_string(count), 14);
  }
  EXPECT_THAT(Texts(bitmap_), ElementsAre("pt", "40000"));
}

}  // namespace
}  // namespace ostrabel::platform
