/*
 * Writes through a small window and checks the cells inside and around it.
 */
#include "platform/screen/text_screen.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"

namespace ostrabel::platform {
namespace {

TEST(TextScreen, WrapsScrollsAndClearsInsideItsWindowOnly) {
  test::TestPc pc;
  TextScreen& text = pc.machine().text();
  text.page().fill({'.', kNormal});
  text.SetWindow({.col = 2, .row = 2, .width = 4, .height = 2});
  // Columns 78 to 81 do not fit on the screen, so the earlier window stays in force.
  text.SetWindow({.col = 78, .row = 2, .width = 4, .height = 2});
  text.SetAttribute(kReverse);

  // "cdef" fills the second row and "g" scrolls it up; the backspace lets "h" replace "x", leaving
  // "cdef" over "ghi". Column 5 lies outside the window, so the clearing starts at column 4 and
  // removes "f".
  text.Write("ab\r\ncdefgx\bhi");
  text.GotoXY(4, 1);
  text.GotoXY(5, 1);
  text.ClearToEndOfLine();

  EXPECT_EQ(pc.TextAt(1, 1, 6), "......");
  EXPECT_EQ(pc.TextAt(2, 1, 6), ".cde .");
  EXPECT_EQ(pc.TextAt(3, 1, 6), ".ghi .");
  EXPECT_EQ(pc.TextAt(4, 1, 6), "......");
  EXPECT_EQ(pc.AttributeAt(3, 5), kReverse);
}

}  // namespace
}  // namespace ostrabel::platform
