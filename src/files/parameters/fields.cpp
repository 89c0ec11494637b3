/*
 * Turns a table of fields into a menu, runs it and carries out the edit of the chosen field. The
 * small helpers beside it build common fields and read typed values at a given place on the
 * screen. None of them redraws a line after an edit, so a screen calls again with a freshly built
 * table.
 */
#include "files/parameters/fields.h"

#include <algorithm>

#include "records/text.h"
#include "ui/frames.h"
#include "ui/number_prompts.h"

namespace ostrabel::files {

char ChooseField(ui::Console& console, const FieldPlace& place, const std::vector<Field>& fields) {
  ui::Menu menu = {
      .col = place.col, .row = place.row, .space_key = place.space_key, .mouse_row = place.mouse_row};
  for (const Field& field : fields)
    menu.items.push_back({field.key, field.line.substr(0, platform::kColumns - place.col)});
  console.CursorOff();
  const char key = ui::RunMenu(console, menu);
  // The key is recorded before the edit runs, since the edit may read keys of its own.
  console.SetLastKey(key);
  const auto chosen = std::ranges::find(fields, key, &Field::key);
  if (chosen != fields.end() && chosen->edit) chosen->edit();
  return key;
}

// The text is fixed when the field is built, but the flag is held by reference and must outlive
// the field.
Field Switch(char key, std::string_view label, bool& flag, std::string_view on, std::string_view off) {
  return {key, std::string(label).append(flag ? on : off), [&flag] { flag = !flag; }};
}

std::string ChoiceName(int choice, std::initializer_list<std::string_view> names) {
  return std::string(choice >= 0 && choice < std::ssize(names) ? std::data(names)[choice] : "");
}

void AskAt(ui::Console& console, int row, int col, std::string_view question) {
  console.GotoXY(col, row);
  console.Write(question);
}

void TypeOver(ui::Console& console, int row, int col, int width) {
  ui::ClearRect(console, {col, row, width, 1});
  console.GotoXY(col, row);
}

std::optional<int> TypedInteger(ui::Console& console) { return ui::ReadInteger(console, ui::Entry::kLine); }

std::optional<double> TypedReal(ui::Console& console) { return ui::ReadReal(console, ui::Entry::kLine); }

// Callers turn the result straight into an enumeration, so the order of `keys` must follow that of
// its values: 'B' in "ABC" gives 1. Other keys are ignored without a sign.
int TypedChoice(ui::Console& console, std::string_view keys) {
  console.CursorOn();
  char key = console.GetKey();
  while (!records::Contains(keys, key)) key = console.GetKey();
  console.Write({&key, 1});
  console.CursorOff();
  return static_cast<int>(keys.find(key));
}

}  // namespace ostrabel::files
