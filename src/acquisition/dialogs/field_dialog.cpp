/*
 * Runs a cursor round a list of fields, each of which brings its own callbacks for taking and
 * showing a value. Run reads one key at a time: the field gets it first, and only a key that it
 * does not take can move the cursor or end the dialog. The overlays of the reading helpers end
 * before a callback draws, so that restoring the screen does not wipe off the new value.
 */
#include "acquisition/dialogs/field_dialog.h"

#include <string>
#include <utility>

#include "ui/frames.h"
#include "ui/number_prompts.h"

namespace ostrabel::acquisition {
namespace {

constexpr std::string_view kInstructions[] = {"Cursor keys to choose parm. ", "C(hange other parms, E(xit",
                                              "Update in Change Other Parms"};

/// LastKey is the first of the number. Rings when what was typed is none.
std::optional<double> ReadRestOfNumber(ui::Console& console, int col, int row, int echo_width) {
  const ui::Overlay typing(console);
  console.WriteAt(std::string(echo_width, ' '), row, col);
  console.GotoXY(col, row);
  console.CursorOn();
  const std::optional<double> number = ui::ParseTypedNumber(ui::EchoNumberKeys(console, ui::kEnter));
  if (!number) console.Bell();
  return number;
}

}  // namespace

// Needs at least one field: Run indexes the list and Step divides by its length.
FieldDialog::FieldDialog(ui::Console& console, const FieldDialogLayout& layout,
                         std::vector<DialogField> fields)
    : console_(console), layout_(layout), fields_(std::move(fields)) {}

DialogEnd FieldDialog::Run() {
  console_.FlushKeys();
  console_.CursorOff();
  ui::DrawFrame(console_, layout_.frame, "Change OSL parameters");
  int row = layout_.frame.row + 2;
  for (const std::string_view line : kInstructions) console_.WriteAt(line, row++, layout_.text_col);

  for (;;) {
    const DialogField& field = fields_[current_];
    const char key = ReadFirstKey(field);
    // After an entry the cursor goes to the next field, whatever reversed_keys says. A number that
    // could not be read leaves it in place, to be typed again.
    if (TakeEntry(field, key)) {
      Step(true);
    } else if (key == '<' || key == 'A' || key == ui::kBackspace) {
      Step(!layout_.reversed_keys);
    } else if (key == '>' || key == 'B') {
      Step(layout_.reversed_keys);
    } else if (key == 'C' || key == 'E') {
      console_.SetLastKey(ui::kNoKey);
      return key == 'C' ? DialogEnd::kOtherParameters : DialogEnd::kExit;
    }
  }
}

char FieldDialog::ReadFirstKey(const DialogField& field) {
  const ui::Overlay waiting(console_);
  console_.WriteAttrAt(field.hint, field.row + 1, layout_.text_col, ui::kReverse);
  console_.GotoXY(field.col, field.row);
  console_.CursorOn();
  const platform::Key key = console_.ReadKey();
  char folded = ui::FoldKey(key);
  if (!field.hint.empty() && key.scan_code == platform::ScanCode::kHome) folded = '>';
  if (!field.hint.empty() && key.scan_code == platform::ScanCode::kEnd) folded = '<';
  console_.SetLastKey(folded);
  return folded;
}

bool FieldDialog::TakeEntry(const DialogField& field, char key) {
  // A field with take_key never goes on to take_number.
  if (field.take_key) return field.take_key(key);
  if (!ui::StartsNumber(key)) return false;
  const std::optional<double> number = ReadRestOfNumber(console_, field.col, field.row, field.echo_width);
  if (number) field.take_number(*number);
  return number.has_value();
}

void FieldDialog::Step(bool forwards) {
  // Adding size - 1 steps back without taking the unsigned index below zero: with 4 fields, from
  // 0, (0 + 3) % 4 is 3.
  current_ = (current_ + (forwards ? 1 : fields_.size() - 1)) % fields_.size();
  // Not called for the field at which Run begins.
  if (const auto& arrive = fields_[current_].on_arrival) arrive();
}

// Unlike ReadRestOfNumber, it has no first key to take up.
std::optional<double> ReadSecondNumber(ui::Console& console, int col, int row, int echo_width) {
  const ui::Overlay typing(console);
  console.WriteAt(std::string(echo_width, ' '), row, col);
  console.GotoXY(col, row);
  return ui::ReadReal(console, ui::Entry::kLine);
}

}  // namespace ostrabel::acquisition
