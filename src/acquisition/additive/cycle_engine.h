// Carries out the cycles of a single-aliquot additive program.
#pragma once

#include "acquisition/additive/stored_runs.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Does what the open file still lacks of the program's section at the run index, which must be on a run. It
/// ends with abort_run set, unless the light failed; the run index then stands behind the runs that are
/// stored. Before a cycle that needs a dose from outside the reader it sets stopped_for_external_dose.
void RunSaaCycles(Station& station, const ReadingObserver& observer);

}  // namespace ostrabel::acquisition
