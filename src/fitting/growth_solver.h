// The growth-curve solver: weights the points, fits them and solves for the equivalent dose.
#pragma once

#include "fitting/fit_request.h"

namespace ostrabel::fitting {

/// Whatever the request holds, the call ends, and says in the result's status what came of it.
[[nodiscard]] FitResult FitGrowthCurve(const FitRequest& request);

}  // namespace ostrabel::fitting
