// The transfer of chosen curves, integrals or disks into a text file.
#pragma once

#include "files/workspace.h"
#include "processing/aliquots/computation_channels.h"

namespace ostrabel::processing {

/// The file appears whole or not at all. An export of regenerative signals sets `channels` to their defaults.
void TransferToAscii(const files::Workspace& workspace, ComputationChannels& channels);

}  // namespace ostrabel::processing
