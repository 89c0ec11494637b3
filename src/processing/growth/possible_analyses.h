// Which kinds of growth-curve analysis the selected runs have the data for.
#pragma once

#include <bitset>

#include "processing/growth/growth_selection.h"
#include "ui/console.h"

namespace ostrabel::processing {

/// For which bleach treatments one analysis is possible.
struct AnalysisRow {
  std::bitset<records::kBleachSlots> slots;  ///< By slot of the bleach table.
  bool unbleached = false;                   ///< The column "N".

  /// The column "B".
  [[nodiscard]] bool bleached() const { return slots.any(); }
};

/// The analyses of the runs dosed with one radiation.
struct DoseSeriesAnalyses {
  bool unbleached = false;
  AnalysisRow r_dose;
  AnalysisRow regeneration;
  AnalysisRow residual;
  AnalysisRow second_glows;
  AnalysisRow alpha_efficiency;

  [[nodiscard]] bool slide() const { return unbleached && regeneration.bleached(); }
  [[nodiscard]] bool ceramic() const { return unbleached && second_glows.unbleached; }
};

struct PossibleAnalyses {
  DoseSeriesAnalyses beta;
  DoseSeriesAnalyses gamma;
  AnalysisRow alpha_growth;
  bool single_aliquot = false;  ///< Only ever set for additive data.
};

/// Judged for a straight line, at the grid's start value.
[[nodiscard]] PossibleAnalyses FindPossibleAnalyses(const GrowthSource& source);

/// Shows the table until a key or click.
void ShowPossibleAnalyses(ui::Console& console, const PossibleAnalyses& possible,
                          const records::BleachTable& bleaches, files::AliquotMode mode);

}  // namespace ostrabel::processing
