// Typing a number into a field of the age form or of its constants editor.
#pragma once

#include <optional>
#include <string_view>

#include "ui/console.h"

namespace ostrabel::analysis {

struct NumberField {
  int row = 1;
  int col = 1;
  int underscores = 7;
  char end_key = ui::kEnter;
  /// What the field shows after a text that was no number.
  std::string_view retry_prompt;
};

/// Asks until it has a number, or until the first key is not the start of one: that key stays in LastKey.
std::optional<double> ReadNumberField(ui::Console& console, const NumberField& field);

}  // namespace ostrabel::analysis
