/*
 * Edits a line of text within a field that may be narrower than the text. EditLine loops over
 * showing the field, reading a key and passing it to LineEditor, which holds the text, the cursor
 * and the first character shown; ShowField only reads that state. ReadLine is separate and
 * simpler: it echoes at the screen's cursor and does not scroll.
 */
#include "ui/line_editor.h"

#include <algorithm>

#include "records/text.h"

namespace ostrabel::ui {
namespace {

using platform::ScanCode;

constexpr int kMaxLength = 255;
constexpr int kLastCursorPlace = 249;

bool IsPrintable(char character) { return character >= ' ' && character <= '~'; }

// Text that is still fresh is shown in reverse, to mark what the next character will replace. The
// scroll marks are written over the first and last cells of the text, so they have to come after
// it.
void ShowField(Console& console, int row, int col, int width, const LineEditor& editor) {
  const std::string visible = editor.visible_text();
  const std::string padded = records::PadRight(visible, width);
  if (editor.fresh()) {
    console.WriteAt(padded, row, col);
    console.WriteAttrAt(visible, row, col, kReverse);
  } else {
    console.WriteAttrAt(padded, row, col, kNormal);
  }
  if (editor.more_on_left()) console.WriteAttrAt("<", row, col, kNormal);
  if (editor.more_on_right()) console.WriteAttrAt(">", row, col + width - 1, kNormal);
  console.GotoXY(col + editor.cursor_offset(), row);
}

}  // namespace

LineEditor::LineEditor(std::string_view text, int width)
    : text_(text.substr(0, kMaxLength)), width_(std::max(width, 1)) {}

// Enter, Escape, and Backspace at the start all fall through to Move, which ignores keys it does
// not know. Delete on fresh text removes all of it, otherwise one character.
void LineEditor::Handle(platform::Key key) {
  if (IsPrintable(key.character)) {
    Insert(key.character);
  } else if (key.character == kBackspace && cursor_ > 0) {
    text_.erase(cursor_ - 1, 1);
    StepLeft();
  } else if (key.scan_code == ScanCode::kDelete) {
    text_.erase(cursor_, fresh_ ? std::string::npos : 1);
  } else {
    Move(key.scan_code);
  }
}

std::string LineEditor::visible_text() const {
  return text_.substr(std::min(first_shown_, length()), width_);
}

// In a field of ten, a text of ten already shows the mark while the cursor is before its end,
// because one cell is kept for the cursor after the last character.
bool LineEditor::more_on_right() const { return first_shown_ + width_ <= length() && cursor_ < length(); }

void LineEditor::Insert(char character) {
  if (fresh_) text_.clear();
  fresh_ = false;
  if (length() == kMaxLength) return;
  text_.insert(cursor_, 1, character);
  if (cursor_ < kLastCursorPlace) StepRight();
}

void LineEditor::Move(ScanCode key) {
  switch (key) {
    case ScanCode::kHome:
      cursor_ = first_shown_ = 0;
      break;
    case ScanCode::kLeft:
      if (cursor_ > 0) StepLeft();
      break;
    case ScanCode::kRight:
      if (cursor_ < length()) StepRight();
      break;
    case ScanCode::kEnd:
      cursor_ = length();
      // With 50 characters in a field of 36, the view starts at 16 and the cursor stands at offset
      // 34, one cell short of the right edge, where StepRight would also leave it.
      if (cursor_ >= width_) first_shown_ = std::min(cursor_ - width_ + 2, cursor_);
      break;
    default:
      return;
  }
  // Any of the four movement keys makes the old text editable, even if the cursor could not move.
  // Other keys return above and leave it fresh.
  fresh_ = false;
}

// The field scrolls a cell early at either end, because that cell shows "<" or ">".

void LineEditor::StepLeft() {
  --cursor_;
  if (cursor_ <= first_shown_ && first_shown_ > 0) --first_shown_;
}

// In a field of ten, the step from 8 to 9 scrolls, since 9 + 2 > 10, and the cursor stays at
// offset 8.
void LineEditor::StepRight() {
  ++cursor_;
  if (cursor_ + 2 > first_shown_ + width_) ++first_shown_;
}

std::optional<std::string> EditLine(Console& console, int row, int col, int width, std::string_view text) {
  LineEditor editor(text, width);
  console.CursorOn();
  platform::Key key;
  do {
    ShowField(console, row, col, width, editor);
    key = console.ReadKey();
    editor.Handle(key);
  } while (key.character != kEnter && key.character != kEscape);
  console.CursorOff();
  if (key.character == kEscape) return std::nullopt;
  return editor.text();
}

std::string ReadLine(Console& console, int max_length) {
  std::string line;
  // Removes the last character from the line and from the screen together. The line must not be
  // empty, which both callers check.
  const auto rub_out = [&] {
    line.pop_back();
    console.Write("\b \b");
  };
  for (char key = console.ReadKey().character; key != kEnter; key = console.ReadKey().character) {
    if (IsPrintable(key) && std::ssize(line) < max_length) {
      line += key;
      console.Write({&key, 1});
    } else if (key == kBackspace && !line.empty()) {
      rub_out();
    } else if (key == kEscape) {
      while (!line.empty()) rub_out();
    }
  }
  console.WriteLine();
  return line;
}

}  // namespace ostrabel::ui
