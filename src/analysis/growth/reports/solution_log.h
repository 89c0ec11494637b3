// The solution log (.LGF): comma-separated text for spreadsheets, to which every save appends one block.
#pragma once

#include <string>
#include <string_view>

#include "analysis/growth/solving/analysis_context.h"

namespace ostrabel::analysis {

/// "1.2345E+3". A number from 1 up to about 10 has no exponent, and the mantissa may reach 10: "10.0000E+5".
[[nodiscard]] std::string WriteScientific(double x, int decimals);

/// The solutions that have not been logged yet.
[[nodiscard]] std::string SolutionLogBlock(const AnalysisContext& context, std::string_view today);

/// Whether text may be appended to a file of this name: it has no directory, and holds no measurements.
[[nodiscard]] bool IsLogFileName(std::string_view name);

}  // namespace ostrabel::analysis
