// The "Change OSL parameters" dialog: a cursor that steps through the values of a panel on the screen.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/console.h"

namespace ostrabel::acquisition {

/// Whatever takes an entry also shows the new value: the typing itself is wiped off first.
struct DialogField {
  int col = 1;
  int row = 1;
  /// The cells that are blanked when the typing of a number begins.
  int echo_width = 0;
  std::function<void(double)> take_number{};
  /// For a field that is set by one key. Returns whether the key was one of its own.
  std::function<bool(char)> take_key{};
  std::function<void()> on_arrival{};
  /// Shown under the field, from the column of the dialog's text, for as long as the cursor is there.
  std::string_view hint{};
};

struct FieldDialogLayout {
  ui::Rect frame;
  int text_col = 1;
  /// '<' and 'A' step to the next field and '>' and 'B' to the one before; this swaps the two.
  bool reversed_keys = false;
};

enum class DialogEnd {
  kExit,
  kOtherParameters,  ///< The operator wants the parameter editor.
};

class FieldDialog {
 public:
  FieldDialog(ui::Console& console, const FieldDialogLayout& layout, std::vector<DialogField> fields);

  /// Draws the frame and takes entries until 'E' or 'C'. Another call goes on at the same field.
  DialogEnd Run();

 private:
  char ReadFirstKey(const DialogField& field);
  /// Whether the key, and what was typed after it, set the field.
  bool TakeEntry(const DialogField& field, char key);
  void Step(bool forwards);

  ui::Console& console_;
  FieldDialogLayout layout_;
  std::vector<DialogField> fields_;
  std::size_t current_ = 0;
};

/// Reads a number at a place, as a field does, and leaves the screen as it was. For a field of two values.
std::optional<double> ReadSecondNumber(ui::Console& console, int col, int row, int echo_width);

}  // namespace ostrabel::acquisition
