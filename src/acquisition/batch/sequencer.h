// Carries out the steps of a batch program: irradiation, move, measurement, storing and subtraction.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Runs the program from its run index, which always names the next step to run. It returns with
/// pause_requested, with auto_open_pending at a change of files, or with abort_run: at the end of the
/// program, on a full file, at the end of a turn, or when stopped.
void MeasureRun(Station& station);

/// An empty plot, headed for the next run of the program.
void ShowNextStep(Station& station);

}  // namespace ostrabel::acquisition
