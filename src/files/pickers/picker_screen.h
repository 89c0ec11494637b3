// The one screen behind the run picker and the disk picker.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/pickers/mark_list.h"
#include "files/pickers/run_pickers.h"

namespace ostrabel::files {

/// What sets the two pickers apart.
struct PickerStyle {
  int columns = 1;
  platform::MouseRange mouse_area;
  std::string_view legend;
  std::string_view range_prompt;
};

struct PickerContents {
  std::string title;
  std::string note;
  PickMode mode = PickMode::kSeveral;
  /// The marks that I(nitialize goes back to.
  records::RunSelection initial_marks;
  /// The typed numbers that end a single pick.
  std::vector<int> single_choices;
};

/// By mouse when there is one, else by typed numbers. Returns the marks as the operator left them.
records::RunSelection RunPicker(ui::Console& console, const PickerStyle& style,
                                const PickerContents& contents, MarkList list);

}  // namespace ostrabel::files
