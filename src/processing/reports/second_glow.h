// The table of second-glow normalization factors: how bright each disk is for the dose that it was given.
#pragma once

#include "files/workspace.h"

namespace ostrabel::processing {

/// Asks for the integration limits and a reference run, and prints the table. No curve is changed.
void SecondGlowNormalize(const files::Workspace& workspace);

}  // namespace ostrabel::processing
