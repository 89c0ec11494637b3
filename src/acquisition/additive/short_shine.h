// One shine of the additive method, from the first command to its net signal in the file.
#pragma once

#include "acquisition/additive/stored_runs.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// The run line and the settings of the shine, when the station is printing.
void PrintOslRunSettings(Station& station, const records::BatchRecord& run);

/// Shines on the aliquot that is on the plate and stores the run. False when nothing was stored. The plate is
/// left at the sample temperature.
[[nodiscard]] bool MeasureShortShine(Station& station, const records::BatchRecord& run, int cycle,
                                     const ReadingObserver& observer);

}  // namespace ostrabel::acquisition
