// The fields of the alpha, beta and gamma sources in the parameter editor.
#pragma once

#include "files/parameters/fields.h"
#include "files/parameters/parameter_context.h"

namespace ostrabel::files {

/// The field of source 'A', 'B' or 'G'. It asks for isotope, unit, rate, half-life and calibration date.
[[nodiscard]] Field SourceField(const ParameterContext& context, char letter);

}  // namespace ostrabel::files
