// Finding one's way among the measurements and background runs of a file.
#pragma once

#include <optional>

#include "records/run_table.h"

namespace ostrabel::processing {

/// The TL background of a glow curve: among the neighbouring runs of its disk the first one after it, or else
/// the last one before it, passing over treatment runs. An OSL run has none.
[[nodiscard]] std::optional<int> FindBackgroundRun(const records::RunTable& runs, int run);

/// The next (step +1) or previous (step -1) run that is no background, going round at the ends. From run -1
/// with step +1 it is the first. Nothing when the file holds no measurement.
[[nodiscard]] std::optional<int> StepRun(const records::RunTable& runs, int run, int step);

}  // namespace ostrabel::processing
