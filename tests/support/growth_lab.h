// A laboratory for walks through the growth-curve analysis, and data files whose doses are known.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/data_files.h"
#include "support/lab_pc.h"

namespace ostrabel::test {

inline constexpr std::string_view kAnalysisMenu = "GROWTH CURVE ANALYSIS OF:";

/// A glow to 395 C that has the same net signal at every temperature.
[[nodiscard]] CurveRun FlatGlow(double signal);

/// From the main menu, by the keys that choose the method, to the menu of the analyses of the one file in the
/// data directory. No run is discarded.
void OpenForGrowth(TestPc& pc, std::string_view method_keys, std::string_view file_name);

/// The fields of each line of a solution log, without their quotes and padding.
using LogLine = std::vector<std::string>;
[[nodiscard]] std::vector<LogLine> ReadSolutionLog(const TestPc& pc, std::string_view path);

inline constexpr int kLogResult = 3;
inline constexpr int kLogError = 4;
inline constexpr int kLogNote = 5;

}  // namespace ostrabel::test
