// The text of a printed synopsis, in lines for condensed print that end in CR LF.
#pragma once

#include <string>
#include <string_view>

#include "records/curve_record.h"
#include "records/run_entry.h"

namespace ostrabel::files {

/// The synopsis that is offered on opening a file is set tighter than that of the print menu.
enum class SynopsisSpacing { kTight, kWide };

[[nodiscard]] std::string SynopsisTitle(std::string_view path);

/// The run's line. Before that of run 0 come its sources and the heads of the columns.
[[nodiscard]] std::string SynopsisLines(int run, const records::CurveRecord& record,
                                        const records::RunEntry& entry, SynopsisSpacing spacing);

}  // namespace ostrabel::files
