// The editor for one line of text in a field of the screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/console.h"

namespace ostrabel::ui {

/// The text, the cursor and the scrolling of a field, apart from any screen.
class LineEditor {
 public:
  LineEditor(std::string_view text, int width);

  void Handle(platform::Key key);

  [[nodiscard]] const std::string& text() const { return text_; }
  /// Nothing was edited yet: the next character typed replaces the whole text.
  [[nodiscard]] bool fresh() const { return fresh_; }

  /// The part of the text that is in the field, and the cursor's place in it, from 0.
  [[nodiscard]] std::string visible_text() const;
  [[nodiscard]] int cursor_offset() const { return cursor_ - first_shown_; }
  [[nodiscard]] bool more_on_left() const { return first_shown_ > 0; }
  [[nodiscard]] bool more_on_right() const;

 private:
  [[nodiscard]] int length() const { return static_cast<int>(text_.size()); }
  void Insert(char character);
  void Move(platform::ScanCode key);
  void StepLeft();
  void StepRight();

  std::string text_;
  int width_;
  int cursor_ = 0;
  int first_shown_ = 0;
  bool fresh_ = true;
};

/// Lets the operator edit `text`. Returns the result after Enter, and nothing after Escape.
std::optional<std::string> EditLine(Console& console, int row, int col, int width, std::string_view text);

/// A line typed at the cursor, up to Enter, which also starts a new line on the screen. Escape starts again.
std::string ReadLine(Console& console, int max_length = 127);

}  // namespace ostrabel::ui
