// The operator's direct commands to the reader between runs.
#pragma once

#include "acquisition/station.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {

/// Acts on H, C, P and V. Returns whether the key was one of them.
bool ToggleSwitch(Station& station, char key);

/// Switches the calibration light on or off.
void LightCalibration(Station& station);

/// Asks until the position is valid: under the plot, or on row 25 in the additive method.
[[nodiscard]] int AskAdvancePosition(Station& station);

/// Opens the reader console, and sets abort_run, since the operator may do anything there.
void ConsoleFromRun(Station& station);

/// The panel's Exit. It sets abort_run. With back_to_file_record, a data file that the program was about to
/// open is not, and the program steps back onto the record that names it.
void ExitRunControl(Station& station, bool back_to_file_record);

/// Carries out the waiting keys and clicks on the graphic panel of reader commands. Returns whether the
/// program is to start. Exit and the console set abort_run.
bool PollRunControl(Station& station);

/// The status panel and PollRunControl, for a wait that only abort_run ends.
[[nodiscard]] reader::Watch RunControlWatch(Station& station);

/// Runs the panel until Go. False when the operator leaves instead.
[[nodiscard]] bool WaitForGo(Station& station);

}  // namespace ostrabel::acquisition
