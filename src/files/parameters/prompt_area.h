// The box at the foot of the parameter screens, in which questions are asked and failed saves reported.
#pragma once

#include <string>
#include <string_view>

#include "files/parameters/parameter_store.h"
#include "records/dates.h"
#include "ui/frames.h"

namespace ostrabel::files {

/// Covers rows 17 to 23 for as long as it lives.
class PromptArea {
 public:
  static constexpr int kUsualRow = 19;

  explicit PromptArea(ui::Console& console);

  /// Clears a row from 18 to 22, writes the question there and leaves the cursor behind it.
  void Ask(std::string_view question, int row = kUsualRow, ui::Attribute attribute = ui::kNormal) const;
  [[nodiscard]] std::string AskLine(std::string_view question, int row) const;
  /// Asks for the date of an "Irradiation" or a "Calibration" until one is typed.
  [[nodiscard]] records::PackedDate EnterParameterDate(std::string_view occasion, int row) const;

 private:
  ui::Console& console_;
  ui::Overlay overlay_;
};

/// Tells the operator when `code` says that the parameter file was not updated. Returns whether it was.
bool CheckUpdated(ui::Console& console, platform::IoCode code);

/// The same after saving the parameters, where the data directory may have been too long to go with them.
void CheckParametersSaved(ui::Console& console, const ParameterStore& store, platform::IoCode code);

/// Writes the live parameters into the current profile.
void SaveParameters(ui::Console& console, ParameterStore& store);

}  // namespace ostrabel::files
