// What the operator is told when the open data file fails in the middle of a computation.
#pragma once

#include <optional>

#include "platform/files/io_result.h"
#include "ui/console.h"

namespace ostrabel::processing {

/// What ended a pass over the runs of a file.
struct PassFailure {
  platform::IoCode code;
  bool writing = false;
};

/// Nothing for kOk.
[[nodiscard]] std::optional<PassFailure> WriteFailure(platform::IoCode code);

// These wait for a key or click. The file set remembers the failure, which ends the Compute menu.

void ShowReadError(ui::Console& console, platform::IoCode code);
void ShowWriteError(ui::Console& console, platform::IoCode code);
/// Returns whether there was a failure to show.
bool ShowFailure(ui::Console& console, const std::optional<PassFailure>& failure);

}  // namespace ostrabel::processing
