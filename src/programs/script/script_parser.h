// Reads the sections of a measurement script.
#pragma once

#include <string_view>

#include "programs/script/script.h"
#include "programs/script/script_error.h"
#include "programs/script/script_values.h"

namespace ostrabel::programs {

/// Declares the script's variables and lists in `values`. Throws ScriptError.
[[nodiscard]] Script ParseMethod(std::string_view text, ScriptValues& values, WorkBudget& budget);

}  // namespace ostrabel::programs
