/*
 * Drives the command bar and the number and text prompts of the graphics screen as an operator
 * would, with scripted keys and mouse clicks. The fixture draws a bar, pc_.Start runs a call that
 * waits for input, the script feeds it, and Finish lets the call end before its answer is checked.
 * Comparing the dots of the bitmap shows whether the screen was left as it was found.
 */
#include "graphics/command_bar.h"

#include "graphics/graph_input.h"
#include "support/graphics_test.h"
#include "support/printout_reader.h"

namespace ostrabel::graphics {
namespace {

class CommandBarTest : public test::GraphicsTest {
 protected:
  // bar_ has its initialiser in the class, so it is complete before this body draws it.
  CommandBarTest() { DrawCommandBar(graphics_, bar_); }

  void Click(std::string_view row, platform::MouseButton button = platform::MouseButton::kLeft) {
    pc_.ClickPixel(BoxOf(row).left + 20, BoxOf(row).bottom, button);
  }

  const CommandBar bar_ =
      CornerCommandBar(graphics_.layout(), "DATA ACQ", {"Delete", "-", "--> F10", "Abort"});
  char answer_ = 0;
};

TEST_F(CommandBarTest, AnswersOnlyItsKeys) {
  // The key string has one character for each row, in order, and may go on with keys that have no
  // row, such as the space. The $ stands for a row that cannot be chosen, so typing it gives no
  // answer; F10 answers as >, and a small d as D.
  for (const auto& [keys, answer] : {std::pair{"x $ Enter d", 'D'}, {"F9 F10", '>'}, {"Space", ' '}}) {
    pc_.Start([&] { answer_ = GraphMenuChoice(graphics_, bar_, "D$>A "); }).Press(keys).Finish();
    EXPECT_EQ(answer_, answer);
    EXPECT_EQ(console_.LastKey(), answer);
  }
}

TEST_F(CommandBarTest, ALeftClickPicksARowThatHasAKeyAndLeavesTheBarAsItWas) {
  const test::Dots before = test::DotsOf(plot_.bitmap());
  pc_.Start([&] { answer_ = GraphMenuChoice(graphics_, bar_, "D$>"); });
  pc_.ClickPixel(300, BoxOf("Delete").top).ClickPixel(30, 100);
  // None of these clicks may end the wait: the dash row has $ for a key, Abort has no character in
  // "D$>", and the last one uses the right button. Had that one counted, the answer would be D.
  Click("-");
  Click("Abort");
  Click("Delete", platform::MouseButton::kRight);
  Click("--> F10");
  pc_.Finish();
  EXPECT_EQ(answer_, '>');
  EXPECT_TRUE(test::DotsOf(plot_.bitmap()) == before);
}

TEST_F(CommandBarTest, TheMouseIsHeldToTheRowsOfTheBar) {
  // The bar stands half a character in from the left and a little above the foot, with rows 14 pixels apart;
  // a take-data screen holds the mouse a little closer to the screen's left edge.
  const platform::Mouse& mouse = pc_.machine().mouse();
  const int bottom = graphics_.layout().max_y - bar_.y;
  const struct {
    bool take_data;
    int host_x, host_y, x, y;
  } cases[] = {{false, 639, 479, 4 + 106, bottom},
               {false, 0, 0, 4, bottom - 4 * 14},
               {true, 639, 479, 106, bottom},
               {true, 0, 0, 4, bottom - 4 * 14}};
  // The plain cases have to come first, because the loop never lifts the limits that
  // ConfineMouseToBar sets. The height allowed is four rows of 14 pixels, 56 in all.
  for (const auto& c : cases) {
    if (c.take_data) ConfineMouseToBar(graphics_, bar_);
    pc_.machine().mouse().HostMoved(c.host_x, c.host_y);
    EXPECT_EQ(mouse.x(), c.x) << c.take_data;
    EXPECT_EQ(mouse.y(), c.y) << c.take_data;
  }
}

TEST_F(CommandBarTest, TwoBarsShareOneWait) {
  const CommandBar filter{"Filter?", {"B(oxcar", "N(one"}, 4, 200};
  DrawCommandBar(graphics_, filter);
  // Each bar brings its own key string, and a click is answered from the string of the bar it
  // falls on.
  pc_.Start([&] { answer_ = GraphMenuChoice(graphics_, {{bar_, "D$>A"}, {filter, "BN"}}); });
  Click("N(one");
  pc_.Finish();
  EXPECT_EQ(answer_, 'N');

  ClearLegendBlock(plot_, filter);
  ClearLegendBlock(plot_, bar_);
  EXPECT_TRUE(test::DotsOf(plot_.bitmap()).empty());
}

TEST_F(CommandBarTest, PollingTakesOneAnswerAtATime) {
  for (const char key : {'x', 'a', '>'}) pc_.machine().keyboard().Push({key});
  // The first poll drops the x, takes the a and leaves the > for the next one. With no key left,
  // the call returns nothing instead of waiting.
  EXPECT_EQ(PollCommandBar(graphics_, bar_, "D$>A"), 'A');
  EXPECT_EQ(PollCommandBar(graphics_, bar_, "D$>A"), '>');
  EXPECT_EQ(PollCommandBar(graphics_, bar_, "D$>A"), std::nullopt);
}

using GraphInput = test::GraphicsTest;

TEST_F(GraphInput, ReadsANumber) {
  // The second entry has a backspace with nothing to delete, an x that is ignored and a 9 that is
  // taken back, which leaves 12; Escape ends it as Enter does. The last one is refused three
  // times, for 1..5, for an empty line and for 1E999, which is too large for a double, before -3
  // is taken.
  const std::pair<std::string_view, double> cases[] = {
      {"2.5e2\r", 250}, {"\b1x9\b2\x1B", 12}, {"2,5\r", 2.5}, {"1..5\r\r1E999\r-3\r", -3}};
  for (const auto& [typed, expected] : cases) {
    double number = 0;
    pc_.Start([&] { number = GraphInputReal(graphics_, "New scale ?= "); });
    pc_.Await("New scale ?= _").Type(typed).Finish();
    EXPECT_EQ(number, expected);
    EXPECT_EQ(console_.LastKey(), typed.back());
    EXPECT_TRUE(test::DotsOf(plot_.bitmap()).empty());
  }
  EXPECT_EQ(pc_.bells(), 4 + 3);  // At each prompt, and at each entry that is no number.
}

TEST_F(GraphInput, ReadsALineAsTyped) {
  std::string line;
  pc_.Start([&] { line = GraphInputLine(graphics_, "Name: ", {8, 8}, 6); }).Type("Dune 12\r").Finish();
  // The limit is six characters, so the 2 is dropped.
  EXPECT_EQ(line, "Dune 1");
  // Unlike the number prompt, the line stays on the screen.
  EXPECT_FALSE(BoxOf("Name: Dune 1").empty());
}

}  // namespace
}  // namespace ostrabel::graphics
