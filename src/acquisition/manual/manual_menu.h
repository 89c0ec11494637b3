// The take-data menu of the readers that are run by hand, one curve at a time.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "acquisition/data_file/preparation.h"
#include "acquisition/station.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {

/// An item whose work is the mode's own.
struct OwnCommand {
  char key = ui::kNoKey;
  std::function<void()> action;
};

/// What sets one such mode apart from the others.
struct ManualMode {
  std::string_view title;
  /// Named in the report of an I/O error.
  std::string_view routine;
  bool osl = false;
  OpenFile open_at_start = OpenFile::kNow;
  int exit_question_col = 8;

  /// Space chooses the first.
  std::vector<ui::MenuItem> items;
  /// While no file is open. Left empty, the same items are shown, and those that need a file do not answer.
  std::vector<ui::MenuItem> items_without_file{};
  /// These go before the menu's common commands.
  std::vector<OwnCommand> commands{};

  /// Draws what stands round the menu, apart from the lines that name the file and the last run.
  std::function<void()> show_settings;
  /// Measures the run that the current curve record describes.
  std::function<void()> measure;
  /// Opening a file may have brought back the settings of its last run.
  std::function<void()> file_prepared = [] {};
};

/// Prepares the data file and offers the menu. The mode also ends when the operator changes the system type
/// to or from the modular system.
[[nodiscard]] ModeEnd RunManualMode(Station& station, const ManualMode& mode);

/// Whether every glow curve is followed by its background.
[[nodiscard]] bool RepeatsRamps(const Station& station);

/// Stores the current curve record and prints its summary. False after a write error.
[[nodiscard]] bool StoreCurrentCurve(Station& station);

/// Row 24 of the TL modes: that some curves have no background, or `advice` to take one now.
void ShowBackgroundAdvice(Station& station, std::string_view advice);

}  // namespace ostrabel::acquisition
