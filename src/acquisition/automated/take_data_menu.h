// The menu screen of TL and OSL take data on a carousel reader: the commands, and the settings beside them.
#pragma once

#include "acquisition/station.h"
#include "ui/menu.h"

namespace ostrabel::acquisition {

/// Draws the whole screen, and returns its menu.
ui::Menu TakeDataMenu(Station& station);

/// What that screen shares with the one for scripts: the framed menu, and the state of the file.
void DrawCommandsAndFile(Station& station, std::string_view title, const ui::Menu& menu);

/// There is a file to measure into, or the program will open one.
[[nodiscard]] bool ReadyToGo(const Station& station);

}  // namespace ostrabel::acquisition
