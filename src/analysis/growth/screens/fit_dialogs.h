// The menus in which the operator chooses the function, the error model and the normalization.
#pragma once

#include "analysis/growth/solving/fit_choice.h"
#include "files/data/aliquot_table.h"
#include "files/data/data_kind.h"
#include "processing/compute_state.h"
#include "ui/console.h"

namespace ostrabel::analysis {

/// The right-hand side of the options screen, which these menus share with the solution average.
inline constexpr ui::Rect kSidePanel{52, 1, 29, 13};

void SelectFitType(ui::Console& console, const files::AnalysisMode& mode, FitChoice& choice);
void SelectErrorModel(ui::Console& console, const files::AnalysisMode& mode, FitChoice& choice);
/// Offers the test doses that every disk has.
void SelectNormOption(ui::Console& console, const files::AliquotTable& table,
                      processing::ComputeState& state);

}  // namespace ostrabel::analysis
