// The screen from which the operator drives the QX40: its switches, its irradiator and its ramps.
#pragma once

#include "acquisition/station.h"
#include "processing/dosimetry/calibration_file.h"

namespace ostrabel::acquisition {

/// Offers one Go for the run that the current curve record describes, and stays until the operator leaves.
void QX40AcquisitionScreen(Station& station, const processing::LoadedCalibration& calibration);

}  // namespace ostrabel::acquisition
