// Carousel moves as a run screen shows them. Each returns false when the watch broke in.
#pragma once

#include "acquisition/station.h"
#include "reader/operations/waits.h"

namespace ostrabel::acquisition {

/// Puts the sample on the heater plate, and waits until it is there.
[[nodiscard]] bool AdvanceAndWait(Station& station, int position, const reader::Watch& watch);

/// Turns the carousel to the position with the samples on the platter, and waits until it is there.
[[nodiscard]] bool JumpAndWait(Station& station, int position, const reader::Watch& watch);

}  // namespace ostrabel::acquisition
