// The methods that fit one or two growth curves to many aliquots and read the dose off them.
// Each finds the points and function types in `result`, and leaves its fits and its solution there.
#pragma once

#include "fitting/fit_request.h"
#include "fitting/outcome.h"

namespace ostrabel::fitting {

/// How far below zero dose the curve of set 1 falls to zero signal.
Outcome SolveAdditive(ErrorModel model, FitResult& result);

/// How far below zero dose the curve of set 1 falls to the level of set 2.
Outcome SolveTotalBleach(ErrorModel model, FitResult& result);

/// How far below zero dose the two curves meet.
Outcome SolvePartialBleach(ErrorModel model, FitResult& result);

/// The dose at which the curve of set 2 reaches the level of set 1.
Outcome SolveRegenerative(ErrorModel model, FitResult& result);

/// The distance between the dose intercepts of the first-glow and the second-glow line.
Outcome SolveLinearCeramic(ErrorModel model, FitResult& result);

/// The a-value: the effect of the alpha dose of set 2 against that of the beta dose of set 1.
Outcome SolveAlphaEfficiency(ErrorModel model, FitResult& result);

}  // namespace ostrabel::fitting
