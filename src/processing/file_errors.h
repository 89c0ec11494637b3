// What the operator is told when the open data file fails in the middle of a computation.
#pragma once

#include "platform/files/io_result.h"
#include "ui/console.h"

namespace ostrabel::processing {

// Both wait for a key or click. The file set remembers the failure, which ends the Compute menu.

void ShowReadError(ui::Console& console, platform::IoCode code);
void ShowWriteError(ui::Console& console, platform::IoCode code);

}  // namespace ostrabel::processing
