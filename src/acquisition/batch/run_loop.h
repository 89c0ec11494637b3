// The screen on which a batch program runs, with the operator's commands before it and in its pauses.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Returns, still in graphics, with abort_run or abort_take set or with a data file to open.
void RunBatchProgram(Station& station);

}  // namespace ostrabel::acquisition
