// The dialog "Channels for computations".
#pragma once

#include "processing/aliquots/computation_channels.h"
#include "ui/console.h"

namespace ostrabel::processing {

/// The TL windows are offered with `tl_norm` only. The screen is put back afterwards.
///
/// The time bases are those that the defaults took from the file when its curves were read, and stay as they
/// are: the signals are summed over them, so the windows are snapped to their channels.
void EditComputationChannels(ui::Console& console, const records::RunTable& runs,
                             ComputationChannels& channels, bool tl_norm);

}  // namespace ostrabel::processing
