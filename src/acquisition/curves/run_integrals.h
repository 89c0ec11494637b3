// The summary of a new curve on the printer. Nothing is printed unless the station is printing.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

enum class CurveStage { kRaw, kSubtracted };

/// The peak that it finds in a subtracted curve goes into the last signal's run entry.
void PrintRunIntegrals(Station& station, const records::CurveRecord& record, CurveStage stage);

/// The same for the one value of a short shine.
void PrintRunIntegrals(Station& station, double signal);

}  // namespace ostrabel::acquisition
