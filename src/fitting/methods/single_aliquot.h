// The additive method on one aliquot, and the decay correction that it needs: every measurement uses up a
// share of the signal, so a dose counts for less with each measurement made since it was given.
#pragma once

#include "fitting/fit_request.h"
#include "fitting/outcome.h"

namespace ostrabel::fitting {

/// Fits the common decay of the undosed aliquots of set 1, and makes set 2 the correction table: the share of
/// the first signal that is left at each of the `channels` measurements.
Outcome SolveDecayCorrection(ErrorModel model, int channels, FitResult& result);

/// The natural dose decays like the added ones, so the dose axis depends on the answer: starting from
/// `result.ed`, this fits and solves again until the two agree.
Outcome SolveSingleAliquot(ErrorModel model, FitResult& result);

}  // namespace ostrabel::fitting
