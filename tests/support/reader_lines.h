// Driving a simulated reader on the wire, as a take-data mode would.
#pragma once

#include <string_view>
#include <vector>

#include "support/simulated_bench.h"

namespace ostrabel::test {

using Lines = std::vector<reader::ReaderStatus>;

/// Sends commands that set the reader to work, and returns every sound line until it is idle again. The
/// program sleeps for `lateness` after each line.
Lines RunCommands(ReaderBench& pc, std::string_view commands, platform::Duration lateness = {});

}  // namespace ostrabel::test
