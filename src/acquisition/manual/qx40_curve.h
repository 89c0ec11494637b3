// One Go on the QX40: a glow curve, and in repeat mode its background.
#pragma once

#include "acquisition/station.h"
#include "processing/dosimetry/calibration_file.h"

namespace ostrabel::acquisition {

/// Measures, stores and subtracts, with the "DATA ACQ" bar on the screen, and returns when the plate has
/// cooled. False when the screen is to end: after an abort, a write error, or the file's last run.
[[nodiscard]] bool RunQX40Curve(Station& station, const processing::LoadedCalibration& calibration);

}  // namespace ostrabel::acquisition
