// The Compute menu's utilities: printouts, synopses, integrals, the transfer to a text file and dosimetry.
#pragma once

#include "files/workspace.h"
#include "processing/aliquots/computation_channels.h"
#include "processing/dosimetry/calibration_file.h"

namespace ostrabel::processing {

/// None of its items changes the data files.
void PrintDataMenu(const files::Workspace& workspace, ComputationChannels& channels,
                   LoadedCalibration& calibration);

}  // namespace ostrabel::processing
