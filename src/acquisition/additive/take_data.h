// Take data by the single-aliquot additive method, on a carousel reader.
#pragma once

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// The station's mode must be the additive one.
[[nodiscard]] ModeEnd TakeSingleAliquotData(Station& station);

}  // namespace ostrabel::acquisition
