// The screen on which the operator names the two groups of runs that a test compares.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "processing/ratio_tests/test_ratios.h"
#include "records/run_table.h"
#include "ui/console.h"

namespace ostrabel::processing {

/// The natural or aged runs, then the dosed or fresh ones: one to five of each.
using TestRuns = std::array<std::vector<int>, 2>;

/// Nothing when the operator exits.
std::optional<TestRuns> EnterTestRuns(ui::Console& console, const records::RunTable& runs, RatioTest test);

}  // namespace ostrabel::processing
