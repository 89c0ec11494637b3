// The commands that start the glow curve or the shine of a program step, once its sample is on the plate.
//
// Whatever returns false here was aborted by the operator.
#pragma once

#include <optional>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// A step that ends at its preheat temperature only heats and holds.
void StartGlow(Station& station);

/// Everything up to the light: the lamp, the preheat, the channels and the sample's temperature. A disk of
/// single grains needs it once.
[[nodiscard]] bool PrepareShine(Station& station);

/// For each further grain of such a disk.
[[nodiscard]] bool PrepareNextGrain(Station& station);

/// Aims the beam if there is a grain, selects the light source and switches it on.
[[nodiscard]] bool StartShine(Station& station, std::optional<int> grain);

/// For a shine that did not start.
[[nodiscard]] bool RestartShine(Station& station);

}  // namespace ostrabel::acquisition
