/*
 * Drives the console's direct writes, frames, menus, boxes and alarm on a PC in memory. Plain
 * output is called directly; whatever waits for an operator is started as a program, which runs up
 * to its first wait and then gets keys or clicks. The program leaves its answer in a variable of
 * the test, which is read after Finish.
 */
#include "ui/console.h"

#include <gtest/gtest.h>

#include "support/test_pc.h"
#include "ui/frames.h"
#include "ui/menu.h"
#include "ui/messages.h"

namespace ostrabel::ui {
namespace {

using platform::MouseButton;

// The console is built on the PC's machine, so pc must be declared before it.
class ConsoleTest : public testing::Test {
 protected:
  void StartMenu(std::string_view hotkeys, char space_key) {
    // The arguments are captured by value because StartMenu returns while the menu still waits.
    // The hotkeys remain a view, so their characters must outlive the program; the tests pass
    // literals.
    pc.Start([=, this] { answer = MenuChoice(console, 14, 4, hotkeys, space_key); });
  }

  test::TestPc pc{{.mouse = true}};
  Console console{pc.machine()};
  char answer = 0;
};

TEST_F(ConsoleTest, DirectWritesFollowTheWindowAndStopAtTheEndOfTheScreen) {
  // Six of the ten characters fit on the last row. The later "ab" changes characters but leaves
  // the reverse attribute, and row 26 is dropped.
  console.WriteAttrAt("0123456789", 25, 75, kReverse);
  console.WriteAt("ab", 25, 76);
  console.WriteAt("lost", 26, 1);
  EXPECT_EQ(console.ReadScreenText(10, 25, 75), "0ab345");
  EXPECT_EQ(pc.AttributeAt(25, 76), kReverse);

  // The window's corner is column 11, row 6, so row 2, column 3 in it is row 7, column 13 of the
  // screen.
  console.text().SetWindow({11, 6, 20, 5});
  console.WriteAt("here", 2, 3);
  EXPECT_TRUE(pc.ShowsAt(7, 13, "here"));
}

TEST_F(ConsoleTest, OnlyAWideFrameWithATitleShowsTheVersion) {
  DrawFrame(console, {1, 1, 20, 3}, "A");
  DrawFrame(console, {21, 1, 16, 3}, "B");
  DrawFrame(console, {41, 1, 20, 3}, "");
  EXPECT_EQ(pc.TextAt(1, 1, 5), "\xD5 A \xCD");
  EXPECT_EQ(pc.TextAt(3, 4, 17), "\xCD ostrabel 4.42 \xBE");
  // Sixty cells from column 21 take in the bottom edges of both other frames: one is too narrow,
  // one has no title.
  EXPECT_EQ(pc.TextAt(3, 21, 60).find("ostrabel"), std::string::npos);
}

TEST_F(ConsoleTest, AMenuWaitsForOneOfItsKeys) {
  // Keys before the last one must leave the menu waiting, or the next could not be given. A space
  // key of ' ' means that Space answers nothing.
  const struct {
    const char *hotkeys, *keys;
    char space_key, answer;
  } cases[] = {
      {"TO$E", "x $ Space Up F1 t", ' ', 'T'}, {"TO$E", "Space", 'E', 'E'}, {"TO$E", "^", ' ', kBackOutKey},
      {"<>E", "Home PgUp", ' ', '>'},          {"<>E", "Left", ' ', '<'},
  };
  for (const auto& c : cases) {
    StartMenu(c.hotkeys, c.space_key);
    pc.Press(c.keys).Finish();
    EXPECT_EQ(answer, c.answer) << c.keys;
  }
}

TEST_F(ConsoleTest, AMenuIsAnsweredByAClickOnTheRowOfAnItem) {
  // The items stand on rows 5 to 8; the pointer is held to their column, and so to their rows.
  const struct {
    int row, col;
    char answer;
  } cases[] = {{6, 22, 'O'}, {3, 15, 'T'}, {20, 15, 'E'}, {8, 1, 'E'}};
  for (const auto& c : cases) {
    StartMenu("TO$E", ' ');
    // The first click hits the row of the '$', which is no item, and must not answer. The second
    // is moved into the menu: row 3 counts as row 5 and gives T, row 20 as row 8 and gives E.
    pc.Click(7, 15).Click(c.row, c.col).Finish();
    EXPECT_EQ(answer, c.answer) << c.row << ", " << c.col;
  }

  StartMenu("TO$E", ' ');
  pc.Click(1, 1, MouseButton::kRight).Finish();
  EXPECT_EQ(answer, kBackOutKey);
}

TEST_F(ConsoleTest, SpaceGivesTheOfferedAnswerToAQuestion) {
  console.GotoXY(40, 12);
  console.CursorOn();
  pc.Start([&] { answer = NoYesBox(console, 5, 5, "Sure?", true, 'Y'); });
  EXPECT_TRUE(pc.ShowsAt(6, 14, "Y(es or <space>"));
  pc.Press("Space").Finish();
  EXPECT_EQ(answer, 'Y');
  // The question leaves the cursor where it was, and as it was.
  EXPECT_EQ(console.text().cursor(), (platform::Cursor{40, 12, true}));
}

TEST_F(ConsoleTest, AnErrorBoxLeavesTheScreenAsItWas) {
  // The text compared at the end has six blanks more, so cells that were blank under the box must
  // come back too.
  console.WriteAt("underneath", 11, 34);
  pc.Start([&] { ShowErrorText(console, platform::IoCode::kDiskWriteError); });
  pc.Answer("Disk write error", "Space").Finish();
  EXPECT_TRUE(pc.ShowsAt(11, 34, "underneath      "));
}

TEST(AlarmWait, RingsOnceInEachOddSecondOfTheTimeOfDayUntilItIsAnswered) {
  using std::chrono::milliseconds;
  // From second 0, 6.5 seconds pass the odd seconds 1, 3 and 5: three bells. From second 1 the
  // first bell comes at once, and 3.1 seconds reach second 3 but not 5: two.
  const struct {
    int start_second;
    milliseconds waited;
    int bells;
  } cases[] = {{0, milliseconds(900), 0}, {0, milliseconds(1100), 1}, {0, milliseconds(6500), 3},
               {1, milliseconds(100), 1}, {1, milliseconds(1900), 1}, {1, milliseconds(3100), 2}};
  for (const auto& c : cases) {
    // Each case has its own PC, as the start time is fixed at construction and the bells are
    // counted from there.
    test::TestPc pc({.mouse = true, .start = {std::chrono::year{2026} / 3 / 14, 9, 30, c.start_second}});
    Console console(pc.machine());
    pc.Start([&] { console.AlarmWait(); });
    pc.LetTimePass(c.waited).Press("a").Finish();
    EXPECT_EQ(pc.bells(), c.bells) << c.start_second << " + " << c.waited;
    EXPECT_EQ(console.LastKey(), 'A');
  }
  // A click ends it too, once the button is let go.
  test::TestPc pc({.mouse = true});
  Console console(pc.machine());
  pc.Start([&] { console.AlarmWait(); });
  pc.Click(3, 3).Finish();
  EXPECT_EQ(console.LastKey(), kNoKey);
}

TEST_F(ConsoleTest, AReportThatWasNotWrittenIsNotTakenForPrinted) {
  console.printer().RedirectTo(platform::IoCode::kAccessDenied);
  console.printer().PrintLine("dose");
  // Starts as true, so that the test passes only if CheckPrinted itself returns false.
  bool printed = true;
  pc.Start([&] { printed = CheckPrinted(console); });
  pc.Answer("File access denied", "Space").Finish();
  EXPECT_FALSE(printed);
}

}  // namespace
}  // namespace ostrabel::ui
