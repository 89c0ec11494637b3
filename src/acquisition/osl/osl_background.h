// Counting for twenty seconds with the light on, to learn the background rate of the shines.
#pragma once

#include <optional>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// The "20 Second BG" dialog, on the disk at `position` or else on the empty plate.
void MeasureOslBackground(Station& station, std::optional<int> position);

/// On the empty plate, without questions, and with the run screen's panel and message line. False when a key
/// or click cut it short.
bool MeasureOslBackgroundAutomatically(Station& station);

}  // namespace ostrabel::acquisition
