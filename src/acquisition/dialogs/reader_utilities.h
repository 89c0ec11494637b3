// The reader commands that are offered between runs, and the utilities of the take-data menus.
#pragma once

#include "acquisition/station.h"
#include "graphics/command_bar.h"

namespace ostrabel::acquisition {

/// From the top row down.
inline constexpr std::string_view kReaderCommandKeys = "VPCHGAILFBE";

[[nodiscard]] graphics::CommandBar ReaderCommandsBar(const Station& station);

/// As that bar, or as a box on the text screen of the additive method.
void ShowReaderCommandsPanel(Station& station);

void ReaderUtilitiesMenu(Station& station);

/// The batch-program editor.
void EditProgram(Station& station);

}  // namespace ostrabel::acquisition
