// What the parameter screens share: each is a table of fields, drawn afresh after every change.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/menu.h"

namespace ostrabel::files {

/// One row. The default is a gap; one without `edit` is a heading, or a key that ends the screen.
struct Field {
  char key = ui::kNoKey;
  std::string line;
  std::function<void()> edit;
};

/// Where the first field's line starts, and how the fields are chosen.
struct FieldPlace {
  int col = 1;
  int row = 1;
  char space_key = ' ';
  ui::MouseRow mouse_row = ui::MouseRow::kFirst;
};

/// Writes the lines, waits for a choice and edits that field. Returns the key.
char ChooseField(ui::Console& console, const FieldPlace& place, const std::vector<Field>& fields);

/// A field that shows `label` and one of two texts, and changes between them.
[[nodiscard]] Field Switch(char key, std::string_view label, bool& flag, std::string_view on = "YES",
                           std::string_view off = "NO ");

/// The name of a numbered choice; empty for a number that a damaged file has brought.
[[nodiscard]] std::string ChoiceName(int choice, std::initializer_list<std::string_view> names);

/// Writes a question and leaves the cursor behind it.
void AskAt(ui::Console& console, int row, int col, std::string_view question);

/// Blanks a value on the screen and puts the cursor there, for its replacement to be typed.
void TypeOver(ui::Console& console, int row, int col, int width);

/// A number typed as a line at the cursor; nothing when it was mistyped, so that the old value can stay.
[[nodiscard]] std::optional<int> TypedInteger(ui::Console& console);
[[nodiscard]] std::optional<double> TypedReal(ui::Console& console);

/// Reads keys until one of `keys`, echoes it and returns its place among them.
[[nodiscard]] int TypedChoice(ui::Console& console, std::string_view keys);

}  // namespace ostrabel::files
