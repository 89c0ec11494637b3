// The operator's choices that outlast an analysis and a change of data file. The shell owns them.
#pragma once

#include "processing/aliquots/computation_channels.h"

namespace ostrabel::processing {

struct ComputeState {
  ComputationChannels channels;
  bool norm_enabled = true;  ///< SAR signals are divided by their test-dose signals,
  bool norm_by_tl = false;   ///< which are those of the TL runs, not of the OSL runs.
};

}  // namespace ostrabel::processing
