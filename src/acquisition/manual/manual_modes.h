// The take-data modes of the readers that are run by hand: the modular system and the QX40.
#pragma once

#include "acquisition/station.h"
#include "processing/dosimetry/calibration_file.h"

namespace ostrabel::acquisition {

/// Glow curves through the interface card.
[[nodiscard]] ModeEnd ModTakeData(Station& station);

/// Shine-down curves through the interface card.
[[nodiscard]] ModeEnd ModulOSLTake(Station& station);

/// Glow curves on the QX40. While a calibration is loaded, the doses of each subtracted curve are printed.
[[nodiscard]] ModeEnd TakeQX40TL(Station& station, processing::LoadedCalibration& calibration);

}  // namespace ostrabel::acquisition
