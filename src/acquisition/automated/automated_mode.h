// The life of a take-data mode on a carousel reader, whether its program comes from the editor or a script.
#pragma once

#include <functional>

#include "acquisition/station.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {

/// What sets one such mode apart.
struct ModeScreen {
  /// Draws the whole screen, and returns its menu.
  std::function<ui::Menu()> draw;
  /// Gets the keys that the modes do not have in common. It may set abort_take.
  std::function<void(char key)> act;
  /// Runs the program from its run index.
  std::function<void()> run;
  /// The disk on which the OSL background was last measured from this menu.
  std::optional<int>& background_disk;
};

/// Offers the parameters, runs the menu with the files and normalization that a program calls for, and leaves
/// the reader switched off.
[[nodiscard]] ModeEnd RunAutomatedMode(Station& station, const ModeScreen& screen);

/// Starts the OSL background from the rate that is stored for the light source.
void ResetOslBackground(Station& station);

}  // namespace ostrabel::acquisition
