// The prompts for a temperature, a channel or a disk, and for ranges of them. All give growth indexes.
#pragma once

#include "analysis/growth/screens/analysis_screens.h"

namespace ostrabel::analysis {

/// For a single computation.
[[nodiscard]] int AskIndex(ui::Console& console, const AnalysisContext& context);

/// For a range of temperatures or channels. Limits typed the wrong way round leave it empty.
[[nodiscard]] IndexRange EnterIndexLimits(ui::Console& console, const AnalysisContext& context);

/// The limits for average and the regions of interest, in the panel of the solution average.
void EditRoiLimits(const AnalysisScreens& screens);

}  // namespace ostrabel::analysis
