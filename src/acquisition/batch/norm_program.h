// The normalization program: every position once more, after the same test dose.
#pragma once

#include <string_view>
#include <vector>

#include "records/batch_record.h"
#include "records/system_parameters.h"

namespace ostrabel::acquisition {

/// What stands for the name of its program file.
inline constexpr std::string_view kNormProgramName = "NORM/memory";

/// Shines in the OSL data mode. Else glow curves: in the repeat mode each with its background, and otherwise
/// only the first.
[[nodiscard]] std::vector<records::BatchRecord> BuildNormProgram(const records::SystemParameters& parameters,
                                                                 bool use_last_channel,
                                                                 records::PackedDate today);

}  // namespace ostrabel::acquisition
