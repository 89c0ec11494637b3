// The menu on which configuration profiles are chosen, saved, renamed, added and removed.
#pragma once

#include "files/parameters/parameter_context.h"

namespace ostrabel::files {

void ProfileMenu(const ParameterContext& context);

}  // namespace ostrabel::files
