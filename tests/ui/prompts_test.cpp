/*
 * Types into the line editor and the number prompts and checks both what they return and what
 * LastKey tells about how the entry ended. Each prompt runs as a program up to its first wait,
 * gets its keys, and is finished before its result is compared.
 */
#include <gtest/gtest.h>

#include "support/test_pc.h"
#include "ui/line_editor.h"
#include "ui/number_prompts.h"

namespace ostrabel::ui {
namespace {

class PromptTest : public testing::Test {
 protected:
  template <typename Prompt>
  auto Answer(Prompt prompt, std::string_view keys) {
    // The program writes here by reference; Finish ends it before the variable goes out of scope.
    // The result type must be default constructible.
    decltype(prompt()) result;
    pc.Start([&] { result = prompt(); }).Press(keys).Finish();
    return result;
  }

  test::TestPc pc;
  Console console{pc.machine()};
};

TEST_F(PromptTest, TypingReplacesTheTextUnlessTheCursorWasMovedFirst) {
  // A first Del clears the whole text, as typing would replace it. After Home, 7 is inserted
  // instead: 712.5. End, Backspace, Left, Del takes off the 5 and then the point.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"7 Enter", "7"},  {"Home 7 Enter", "712.5"}, {"End Backspace Left Del Enter", "12"},
      {"Del Enter", ""}, {"7 Esc", std::nullopt},
  };
  for (const auto& [keys, text] : cases) {
    EXPECT_EQ(Answer([&] { return EditLine(console, 1, 1, 8, "12.5"); }, keys), text) << keys;
  }
}

TEST_F(PromptTest, ALongTextScrollsInItsField) {
  pc.Start([&] { EditLine(console, 1, 1, 6, "abcdefghij"); });
  // The field is six wide and gives one cell to the mark of hidden text; the seventh cell read
  // must stay blank.
  EXPECT_EQ(pc.TextAt(1, 1, 7), "abcde> ");
  pc.Press("End k");
  EXPECT_EQ(pc.TextAt(1, 1, 7), "<ijk   ");
  pc.Press("Enter").Finish();
}

TEST_F(PromptTest, AFieldThatIsLeftAloneKeepsEveryDigit) {
  for (const char* keys : {"Enter", "9 Esc"}) {
    // The value has more digits than the two decimals asked for, so reading it back from the field
    // would lose some.
    EXPECT_EQ(Answer([&] { return InputReal(console, 1, 1, 8, 2, 0.12345); }, keys), 0.12345);
  }
}

TEST_F(PromptTest, AnIntegerFieldRoundsToEvenAndRefusesWhatDoesNotFit) {
  const auto prompt = [&] { return InputInteger(console, 1, 1, 8, std::nullopt); };
  // 40000 is refused and the prompt goes on. The comma counts as a decimal point, and 2.5 lies
  // halfway, so it goes to the even 2.
  EXPECT_EQ(Answer(prompt, R"("40000" Enter "2,5" Enter)"), 2);
  for (const char* typed : {R"("abc" Enter)", R"("12 " Enter)"}) {
    EXPECT_EQ(Answer(prompt, typed), std::nullopt) << typed;
    EXPECT_EQ(console.LastKey(), kNotANumber) << typed;
  }
  EXPECT_EQ(Answer(prompt, R"(" 12" Enter)"), 12);
  EXPECT_EQ(Answer(prompt, "Esc"), std::nullopt);
  EXPECT_EQ(console.LastKey(), kNothingTyped);
}

TEST_F(PromptTest, AKeyedEntryTellsNumbersFromCommandsAndMistakes) {
  const struct {
    const char* keys;
    std::optional<double> number;
    char last_key;
  } cases[] = {
      {"Space e", std::nullopt, 'E'},
      {R"("1,5" Enter)", 1.5, kNumberTaken},
      {R"(3 Backspace Enter "-2e3" Enter)", -2000, kNumberTaken},
      {R"("1x" Enter)", std::nullopt, kNotANumber},
      {R"("1e999" Enter)", std::nullopt, kNotANumber},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Answer([&] { return ReadReal(console, Entry::kKeyed); }, c.keys), c.number) << c.keys;
    EXPECT_EQ(console.LastKey(), c.last_key) << c.keys;
  }
}

TEST_F(PromptTest, AnIntegerThatIsTooLargeIsRubbedOutAndAskedForAgain) {
  // The empty entry and -32768 are both turned down, but the bell rings once in all.
  EXPECT_EQ(Answer([&] { return ReadInteger(console, Entry::kLine); }, R"(Enter "-32768" Enter 7 Enter)"), 7);
  EXPECT_EQ(pc.TextAt(1, 1, 6), "7     ");
  EXPECT_EQ(pc.bells(), 1);
}

}  // namespace
}  // namespace ostrabel::ui
