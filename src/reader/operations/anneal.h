// Emptying a disk by heat, and watching a heating on the text screen.
#pragma once

#include "reader/operations/waits.h"

namespace ostrabel::reader {

/// Kept for the whole run of the program.
struct AnnealSettings {
  int disk = 0;
  int temperature = 500;
  int time = 30;
};

/// The "Anneal disk" dialog and procedure. It puts the carousel back as it found it, and the purge too unless
/// a key broke off the move to the heater. A click ends a wait, but only a key cancels.
void AnnealDisk(ui::Console& console, ReaderLink& link, AnnealSettings& settings);

/// Shows the plate's temperature from (row, col), and five cells further what the heater does, padded to
/// `state_width`, until the ramp that was just started has been seen and the reader is idle again, or any key
/// or click comes.
void WatchHeating(ui::Console& console, ReaderLink& link, int row, int col, int state_width);

}  // namespace ostrabel::reader
