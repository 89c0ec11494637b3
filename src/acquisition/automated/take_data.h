// The take-data modes in which a carousel reader works through a batch program.
#pragma once

#include <string_view>

#include "acquisition/station.h"

namespace ostrabel::acquisition {

/// TL, or OSL by multiple aliquots or by the regenerative method, as the station's mode says.
[[nodiscard]] ModeEnd TakeData(Station& station, bool osl);

/// The same for the program that a script compiles to. With `resumed`, after a break to Compute, the compiled
/// program and its method still hold.
[[nodiscard]] ModeEnd ScriptTakeData(Station& station, std::string_view path, bool resumed = false);

}  // namespace ostrabel::acquisition
