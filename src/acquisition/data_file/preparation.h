// Getting ready to take data: the parameters, the data file, and what that file already holds.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

enum class OpenFile { kLater, kNow };

/// Shows the parameter editor unless the program runs on by itself, opens the file, restores the background
/// and the OSL settings from it, and asks for the irradiation date. The modular system always opens a file.
/// The operator may escape from opening one. The caller sets parameters().osl_data_mode first.
///
/// False when the mode cannot go on: abort_take is set, or the editor changed to or from the modular system.
[[nodiscard]] bool CheckProgramFits(Station& station, OpenFile open);

/// Takes the open file's last glow background back into memory. Returns whether there is one.
bool RestoreLastBackground(Station& station);

/// Lets the operator change the disk offset.
void ConfirmDiskOffset(Station& station);

}  // namespace ostrabel::acquisition
