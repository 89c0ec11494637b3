// The menu that turns the natural glow curves of the open file into dosimeter readings.
#pragma once

#include "files/workspace.h"
#include "processing/dosimetry/calibration_file.h"

namespace ostrabel::processing {

void DosimeterCalibrationMenu(const files::Workspace& workspace, LoadedCalibration& calibration);

}  // namespace ostrabel::processing
