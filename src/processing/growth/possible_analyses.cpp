/*
 * Tries the selections of runs or disks that each kind of growth-curve analysis needs, and shows
 * as a table of stars which of them find enough data. FindPossibleAnalyses passes its source to a
 * Survey, which builds category sets, gives them to SelectGrowthData or CollectGrowthGroup and
 * keeps only the yes or no. Enough doses are judged on loaded values, so run data need a filled
 * buffer first. ShowPossibleAnalyses merges beta and gamma before it draws.
 */
#include "processing/growth/possible_analyses.h"

#include <fmt/core.h>

#include "processing/aliquots/aliquot_signals.h"
#include "records/numbers.h"
#include "ui/frames.h"

namespace ostrabel::processing {
namespace {

using files::AliquotMode;
using records::RunCategory;
using records::RunCategorySet;
using enum records::RunCategory;

// A run must have all categories of a set, so this one matches natural runs without any dose.
constexpr RunCategorySet kUndosed = {kNatural, kNoAlpha, kNoBeta, kNoGamma};
constexpr RunCategorySet kAlphaSeries = {kNoBeta, kNoGamma};

/// Puts the questions that the analyses will put, without keeping the groups.
class Survey {
 public:
  // The query keeps its default of two parameters, so a group needs two different doses. The
  // source is held by reference and must outlive the survey.
  explicit Survey(const GrowthSource& source)
      : source_(source),
        query_{.index = source.buffer.grid().GetIndexOfValue(source.buffer.grid().start_value())} {}

  [[nodiscard]] bool Enough(RunCategorySet set1, RunCategorySet set2 = {}) const {
    return SelectGrowthData(source_, query_, set1, set2, true).enough;
  }

  [[nodiscard]] AnalysisRow AlphaRow(RunCategorySet unbleached_partner,
                                     RunCategorySet bleached_partner) const {
    AnalysisRow row = PerSlot([&](RunCategory slot) {
      const RunCategorySet bleach = {kBleached, kBleachedBefore, slot};
      // An empty partner must stay empty: with the bleach categories added it would become a
      // second group that the data have to satisfy.
      return Enough(kAlphaSeries + bleach,
                    bleached_partner.empty() ? RunCategorySet{} : bleached_partner + bleach);
    });
    row.unbleached = Enough(kAlphaSeries + kUnbleached + kNatural, unbleached_partner);
    return row;
  }

  /// The series of the runs that were given `radiation`, and that lack the other one.
  [[nodiscard]] DoseSeriesAnalyses Series(RunCategory radiation, RunCategory lack_of_other) const {
    const RunCategorySet series = {kNoAlpha, lack_of_other};
    const RunCategorySet additive = series + kNatural + kUnbleached;
    const RunCategorySet bleached = series + kNatural + kBleached;
    const bool sar = source_.mode == AliquotMode::kSingleRegenerative;
    // Regeneration is ruled out without these: any disk for regenerative disks, otherwise a
    // natural, undosed and unbleached run.
    const bool naturals = Any(sar ? kDosedDisks : kUndosed + kUnbleached);

    DoseSeriesAnalyses found;
    found.unbleached = Enough(additive);
    // Without an additive curve both rows stay blank. R-dose needs enough different doses for a
    // slot, a residual just one undosed run, whose intensity is not looked at.
    if (found.unbleached) {
      found.r_dose = PerSlot([&](RunCategory slot) { return Enough(bleached + kBleachedAfter + slot); });
      found.residual = PerSlot([&](RunCategory slot) { return Any(kUndosed + kBleached + slot); });
    }
    found.regeneration = PerSlot([&](RunCategory slot) {
      // For disks the slot plays no part, so each treatment that PerSlot lets through gets the
      // same answer.
      if (sar && radiation == kBeta) return naturals && CanNormalizeAliquots(source_.aliquots, false);
      return naturals && Enough(bleached + kBleachedBefore + slot);
    });
    found.second_glows.unbleached = Enough(series + kUnbleached + kNotNatural + radiation);
    // For beta, the first group of a slot lacks beta and gamma, the second alpha and gamma, and
    // both have the same bleach categories. Both need enough doses.
    found.alpha_efficiency = AlphaRow(additive, series);
    return found;
  }

 private:
  [[nodiscard]] bool Any(RunCategorySet set) const {
    return !CollectGrowthGroup(source_, query_, set).empty();
  }

  template <typename Test>
  [[nodiscard]] AnalysisRow PerSlot(const Test& possible) const {
    AnalysisRow row;
    // Slots that are hidden or have no bleaching time are ruled out before the test runs.
    for (int slot = 0; slot < records::kBleachSlots; ++slot) {
      const records::BleachTreatment& treatment = source_.runs.bleaches()[slot];
      row.slots[slot] =
          treatment.time > 0 && !treatment.hidden && possible(records::BleachSlotCategory(slot));
    }
    return row;
  }

  const GrowthSource& source_;
  GrowthQuery query_;
};

AnalysisRow Either(const AnalysisRow& a, const AnalysisRow& b) {
  return {a.slots | b.slots, a.unbleached || b.unbleached};
}

void ShowAnalysisRow(ui::Console& console, int screen_row, std::string_view label, const AnalysisRow& row) {
  const auto cell = [](bool possible) { return possible ? " *" : "  "; };
  std::string cells;
  for (int slot = 0; slot < records::kBleachSlots; ++slot) cells += cell(row.slots[slot]);
  console.WriteAt(cells + cell(row.bleached()) + cell(row.unbleached), screen_row, 15);
  // Written after the cells because "Single aliquot" runs from column 3 to 16, and the blank cells
  // from column 15 on would wipe its last two letters.
  console.WriteAt(label, screen_row, 3);
}

void ShowBleachTreatments(ui::Console& console, const records::BleachTable& bleaches) {
  console.WriteAttrAt(" BLEACH TREATMENTS ", 3, 60, ui::kReverse);
  int number = 0;
  for (const records::BleachTreatment& treatment : bleaches) {
    // Counted before the filter, so a hidden treatment in use leaves a gap: with the second of
    // three hidden, numbers 1 and 3 stand in rows 5 and 7.
    if (treatment.in_use()) ++number;
    if (treatment.time <= 0 || treatment.hidden) continue;
    console.WriteAt(
        fmt::format("{:2}){} min{}", number, records::FormatFixed(treatment.time, 6, 0), treatment.filter),
        number + 4, 59);
  }
}

}  // namespace

PossibleAnalyses FindPossibleAnalyses(const GrowthSource& source) {
  const Survey survey(source);
  return {.beta = survey.Series(kBeta, kNoGamma),
          .gamma = survey.Series(kGamma, kNoBeta),
          .alpha_growth = survey.AlphaRow({}, {}),
          .single_aliquot =
              source.mode == AliquotMode::kSingleAdditive && survey.Enough(kZeroDoseDisks, kDosedDisks)};
}

void ShowPossibleAnalyses(ui::Console& console, const PossibleAnalyses& possible,
                          const records::BleachTable& bleaches, AliquotMode mode) {
  console.ClearScreen();
  ui::DrawFrame(console, {1, 1, 80, 25}, " GROWTHCURVE ANALYSES POSSIBLE ");
  console.WriteAt("_______Bleach_treatments_______", 3, 16);
  // The tens stand above their units: the first 1 falls in column 34, over the 0 of the tenth slot
  // at 16 + 2 * 9.
  console.WriteAt("Type                         1 1 1 1 1 1 1", 4, 5);
  console.WriteAt("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 B N", 5, 16);
  ShowBleachTreatments(console, bleaches);

  const DoseSeriesAnalyses& beta = possible.beta;
  const DoseSeriesAnalyses& gamma = possible.gamma;
  const AnalysisRow regeneration = Either(beta.regeneration, gamma.regeneration);
  ShowAnalysisRow(console, 6, "Unbleached", {{}, beta.unbleached || gamma.unbleached});
  ShowAnalysisRow(console, 7, "R-Dose", Either(beta.r_dose, gamma.r_dose));
  ShowAnalysisRow(console, 8, mode == AliquotMode::kSingleRegenerative ? "S.A.Regener." : "Regeneration",
                  regeneration);
  ShowAnalysisRow(console, 9, "Residual", Either(beta.residual, gamma.residual));
  ShowAnalysisRow(console, 10, "Second glows", Either(beta.second_glows, gamma.second_glows));
  ShowAnalysisRow(console, 11, "Alpha effic.", Either(beta.alpha_efficiency, gamma.alpha_efficiency));
  ShowAnalysisRow(console, 12, "Alpha growth", possible.alpha_growth);
  if (beta.slide() || gamma.slide()) ShowAnalysisRow(console, 13, "Slide", {regeneration.slots, true});
  if (possible.single_aliquot) ShowAnalysisRow(console, 13, "Single aliquot", {{}, true});

  console.WriteAt("Press any key or click", 21, 4);
  console.WaitClickOrKey();
}

}  // namespace ostrabel::processing
