// The slide: set 2 is moved along the dose axis, and scaled, until one curve fits both sets best.
#pragma once

#include "fitting/fit_request.h"
#include "fitting/outcome.h"

namespace ostrabel::fitting {

/// The shift is the equivalent dose. The scale is taken as exactly 1 unless the data show that it is not.
Outcome SolveSlide(ErrorModel model, FitResult& result);

}  // namespace ostrabel::fitting
