// The menu of the kinds of analysis, and the questions about radiation and bleaching that follow it.
#pragma once

#include "analysis/growth/solving/analysis_context.h"
#include "ui/console.h"

namespace ostrabel::analysis {

/// Null for Exit.
[[nodiscard]] const AnalysisType* ShowAnalysisMenu(ui::Console& console, const AnalysisContext& context,
                                                   const processing::PossibleAnalyses& possible);

/// Asks for what the data leave open, beside the menu.
[[nodiscard]] Treatment ChooseTreatment(ui::Console& console, const AnalysisContext& context,
                                        const AnalysisType& type,
                                        const processing::PossibleAnalyses& possible);

}  // namespace ostrabel::analysis
