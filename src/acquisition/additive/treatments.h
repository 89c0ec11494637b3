// What is done to an aliquot of the additive method before its shine. Each returns false when the run must
// stop, and notes in the data file how far the treatment has got.
#pragma once

#include "acquisition/additive/cycle_plan.h"
#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// Takes the aliquot to the source and exposes it. An exposure that has begun is not cancelled.
[[nodiscard]] bool SaaIrradiate(Station& station, const PlannedExposure& planned);

/// The aliquot is on the plate. A preheat that is aborted before the end of its hold does not count.
[[nodiscard]] bool SaaPreheat(Station& station, const records::BatchRecord& run);

/// With a message, if the run's light is the external lamp and that is on.
void PutOutLamp(Station& station, const records::BatchRecord& run, std::string_view occasion);

}  // namespace ostrabel::acquisition
