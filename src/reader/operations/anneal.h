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

/// The "Anneal disk" dialog and procedure. It leaves the purge and the carousel as it found them.
void AnnealDisk(ui::Console& console, ReaderLink& link, AnnealSettings& settings);

/// Shows the plate's temperature from (row, col), and five cells further what the heater does, padded to
/// `state_width`, until the heating that was just started is over or any key or click comes.
void WatchHeating(ui::Console& console, ReaderLink& link, int row, int col, int state_width);

}  // namespace ostrabel::reader
