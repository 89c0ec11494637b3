// The settings of the automated readers: irradiator, normalization runs and heating.
#pragma once

#include "files/parameters/parameter_context.h"

namespace ostrabel::files {

/// Leads on to the advanced parameters and the system configuration, and ends when the system type is
/// changed.
void AutomatedParameters(const ParameterContext& context);

}  // namespace ostrabel::files
