/*
 * Reads numbers from the operator in two ways: by editing a field at a fixed row and column, or by
 * typing at the cursor. Finished text goes through ParseTypedNumber, and Conclude leaves the
 * outcome in LastKey, so a caller who gets no number can tell refused text from a command key or
 * an empty field. The integer prompts wrap the real ones, repeat while a number is out of range,
 * and then round.
 */
#include "ui/number_prompts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "records/numbers.h"
#include "records/text.h"
#include "ui/line_editor.h"

namespace ostrabel::ui {
namespace {

constexpr double kLargestInteger = std::numeric_limits<std::int16_t>::max();
constexpr double kSmallestInteger = std::numeric_limits<std::int16_t>::min();
constexpr std::size_t kLongestNumber = 40;

// This replaces the key that ended the typing, so it has to come after the last key was read.
std::optional<double> Conclude(Console& console, std::optional<double> number) {
  console.SetLastKey(number ? kNumberTaken : kNotANumber);
  return number;
}

/// A number prompt at the cursor, which it can take back to where the typing began.
class CursorPrompt {
 public:
  CursorPrompt(Console& console, Entry entry, int echo_width)
      : console_(console), entry_(entry), echo_width_(echo_width), start_(console.text().cursor()) {}

  std::optional<double> Read() {
    console_.CursorOn();
    bool typing = true;
    // Empty text starts the reading again: an empty line, or a keyed number that was wholly erased
    // before Enter.
    for (typed_.clear(); typing && typed_.empty();)
      typing = entry_ == Entry::kKeyed ? ReadKeys() : ReadWholeLine();
    console_.CursorOff();
    // Returning before Conclude is what leaves the command key in LastKey.
    if (!typing) return std::nullopt;

    const auto number = ParseTypedNumber(typed_);
    if (!number) Refuse();
    return Conclude(console_, number);
  }

  void Refuse() {
    // typed_ still holds the refused text, so its length tells how many cells to clear.
    Blank(static_cast<int>(typed_.size()));
    console_.Bell();
  }

 private:
  void Blank(int width) {
    console_.GotoXY(start_.col, start_.row);
    console_.Write(std::string(std::max(width, 0), ' '));
    console_.GotoXY(start_.col, start_.row);
  }

  bool ReadWholeLine() {
    console_.GotoXY(start_.col, start_.row);
    typed_ = ReadLine(console_);
    return true;
  }

  /// False when the first key is a command and not the start of a number.
  bool ReadKeys() {
    char key = console_.GetKey();
    while (key == '\0' || key == kBackspace || key == ' ') key = console_.GetKey();
    if (!StartsNumber(key)) return false;

    // Blanking waits until a number has begun, so a command key leaves the value shown there
    // untouched.
    Blank(echo_width_);
    typed_ = EchoNumberKeys(console_, kEnter);
    return true;
  }

  Console& console_;
  Entry entry_;
  int echo_width_;
  platform::Cursor start_;
  std::string typed_;
};

}  // namespace

bool StartsNumber(char key) { return records::IsDigit(key) || records::Contains("+-.,", key); }

std::string EchoNumberKeys(Console& console, char end_key) {
  std::string typed;
  // The caller must already have read the first key. If that is `end_key`, the text is empty.
  for (char key = console.LastKey(); key != end_key; key = console.GetKey()) {
    if (key == kBackspace && !typed.empty()) {
      typed.pop_back();
      // Capital letters and inner blanks pass too; ParseTypedNumber judges the whole text later.
      // At 40 characters further keys are ignored, but Backspace still works.
      console.Write("\b \b");
    } else if (key >= ' ' && key <= 'Z' && typed.size() < kLongestNumber) {
      typed += key == ',' ? '.' : key;
      console.Write({&typed.back(), 1});
    }
  }
  return typed;
}

std::optional<double> ParseTypedNumber(std::string text) {
  // Blanks may stand before a number, but "12 " is none.
  if (text.ends_with(' ')) return std::nullopt;
  // Keyed text already has points, while text from the line editor can still hold commas.
  std::ranges::replace(text, ',', '.');
  return records::StrToReal(text);
}

std::optional<double> InputReal(Console& console, int row, int col, int width, int decimals,
                                std::optional<double> current) {
  // With two decimals 1.23456 is shown as "1.23"; left unedited, the field returns 1.23456. Escape
  // without a current number counts as nothing typed.
  const std::string shown = current ? records::FormatFixed(*current, 0, decimals) : "";
  const std::string text = EditLine(console, row, col, width, shown).value_or(shown);
  if (text.empty()) {
    console.SetLastKey(kNothingTyped);
    return std::nullopt;
  }
  // A field that was left as it was keeps the digits that it had no room to show.
  return Conclude(console, text == shown ? current : ParseTypedNumber(text));
}

std::optional<int> InputInteger(Console& console, int row, int col, int width, std::optional<int> current) {
  for (;;) {
    const auto number = InputReal(console, row, col, width, 0, current);
    if (!number) return std::nullopt;
    // The range is tested before rounding, so 32767.4 is asked for again.
    const bool fits = *number >= kSmallestInteger && *number <= kLargestInteger;
    // An unchanged value is accepted even out of range; otherwise Escape could not leave the loop.
    if (fits || number == current) return records::Round(*number);
  }
}

std::optional<double> ReadReal(Console& console, Entry entry, int echo_width) {
  return CursorPrompt(console, entry, echo_width).Read();
}

std::optional<int> ReadInteger(Console& console, Entry entry) {
  CursorPrompt prompt(console, entry, 0);
  for (;;) {
    const auto number = prompt.Read();
    if (!number) return std::nullopt;
    // Unlike InputInteger, this asks again for -32768. Text that is no number ends the prompt
    // instead of repeating it.
    if (std::abs(*number) <= kLargestInteger) return records::Round(*number);
    prompt.Refuse();
  }
}

}  // namespace ostrabel::ui
