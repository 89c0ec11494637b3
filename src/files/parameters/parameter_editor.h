// The screen on which the operator changes the settings of the current profile.
#pragma once

#include "files/parameters/parameter_context.h"

namespace ostrabel::files {

/// Changes hold at once, and for this run only unless the operator saves them. The operator may also choose
/// another profile here, which replaces every setting. It leaves LastKey 'E'.
void EditParameters(const ParameterContext& context);

}  // namespace ostrabel::files
