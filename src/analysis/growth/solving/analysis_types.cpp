/*
 * Describes each analysis as one row of a table, so that the steps of solving and drawing can read
 * its properties instead of knowing the kinds. An operator's key finds the row, IsPossible tells
 * whether the runs at hand allow it, and its sets function turns the chosen treatment into the
 * categories of runs for the two groups. The small functions before the table build those
 * categories, so that analyses which need the same runs share one definition.
 */
#include "analysis/growth/solving/analysis_types.h"

#include <algorithm>

#include "processing/growth/growth_selection.h"

namespace ostrabel::analysis {
namespace {

using fitting::FitMethod;
using processing::AnalysisRow;
using records::RunCategorySet;
using enum records::RunCategory;
using Possible = const processing::PossibleAnalyses&;
using Series = const processing::DoseSeriesAnalyses&;

constexpr RunCategorySet kUndosed = {kNatural, kNoAlpha, kNoBeta, kNoGamma};

/// Naturals with no dose, or with doses of the chosen radiation alone.
RunCategorySet Dosed(const Treatment& treatment) {
  // Only the other radiation is shut out. Asking for the chosen one as well would lose the undosed
  // naturals.
  return {kNatural, kNoAlpha, treatment.radiation == Radiation::kBeta ? kNoGamma : kNoBeta};
}

// With no slot chosen the runs must be unbleached; otherwise they must have had the bleach of that
// very slot.
RunCategorySet Bleach(const Treatment& treatment) {
  if (!treatment.bleach_slot) return {kUnbleached};
  return {kBleached, records::BleachSlotCategory(*treatment.bleach_slot)};
}

// The order of bleach and dose is asked for only with a slot, as unbleached runs have no such
// order.
RunCategorySet BleachBeforeDose(const Treatment& treatment) {
  return treatment.bleach_slot ? Bleach(treatment) + kBleachedBefore : Bleach(treatment);
}

RunCategorySet Additive(const Treatment& treatment) { return Dosed(treatment) + kUnbleached; }
RunCategorySet Regenerated(const Treatment& treatment) {
  return Dosed(treatment) + BleachBeforeDose(treatment);
}

// Unlike Dosed, this demands a dose of the chosen radiation, so undosed runs stay out.
RunCategorySet SecondGlows(const Treatment& treatment) {
  const bool beta = treatment.radiation == Radiation::kBeta;
  return {kUnbleached, kNotNatural, kNoAlpha, beta ? kBeta : kGamma, beta ? kNoGamma : kNoBeta};
}

// Alpha itself is not demanded, so undosed naturals belong to this set too.
constexpr RunCategorySet kAlphaDosed = {kNatural, kNoBeta, kNoGamma};

// For analyses of unbleached runs alone: the empty slots offer no bleach treatment.
AnalysisRow UnbleachedIf(bool possible) { return {.slots = {}, .unbleached = possible}; }

// A field left out takes its default from AnalysisType: first curve, first chi-square, marker at
// the intercept, no check of the second set. The order is that of the menu, and a new context
// starts with the first row. With negated set, FitGroups turns the sign of the solution.
constexpr AnalysisType kTypes[] = {
    {.key = '1',
     .method = FitMethod::kAdditive,
     .menu_text = "    1) UNBLEACHED GROWTH CURVE      ",
     .title = "UNBLEACHED",
     .row = [](Possible, Series series) { return UnbleachedIf(series.unbleached); },
     .sets = [](const Treatment& t) { return GroupSets{Additive(t)}; }},
    {.key = '2',
     .method = FitMethod::kRegenerative,
     .menu_text = "    2) REGENERATION METHOD          ",
     .title = "REGENERATION",
     .row = [](Possible, Series series) { return series.regeneration; },
     .sets =
         [](const Treatment& t) {
           // The regenerated runs come first because they need enough doses. PrepareStep then
           // swaps the groups, which is why the curve and the chi-square of this row are those of
           // the second side.
           return GroupSets{Regenerated(t), kUndosed + kUnbleached};
         },
     .curves = Side::kSecond,
     .chi_square = Side::kSecond,
     .marker = Marker::kRegenerated,
     .first_numbers_aside = true},
    {.key = '3',
     .method = FitMethod::kPartialBleach,
     .menu_text = "    3) R-DOSE                       ",
     .title = "R-DOSE",
     .row = [](Possible, Series series) { return series.r_dose; },
     .sets =
         [](const Treatment& t) {
           // The two sets differ only in the bleach after the dose. Both are growth curves, so
           // check_set2 is on.
           return GroupSets{Additive(t), Dosed(t) + Bleach(t) + kBleachedAfter};
         },
     .curves = Side::kBoth,
     .chi_square = Side::kNeither,
     .marker = Marker::kIntersection,
     .check_set2 = true},
    {.key = '4',
     .method = FitMethod::kTotalBleach,
     .menu_text = "    4) RESIDUAL                     ",
     .title = "RESIDUAL",
     .row = [](Possible, Series series) { return series.residual; },
     .sets =
         [](const Treatment& t) {
           // The second set has no doses and gives a level, not a curve, so it goes without
           // check_set2.
           return GroupSets{Additive(t), kUndosed + Bleach(t)};
         },
     .marker = Marker::kResidual,
     .first_numbers_aside = true},
    {.key = '5',
     .method = FitMethod::kAdditive,
     .menu_text = "    5) SECONDGLOWS                  ",
     .title = "SECOND GLOWS",
     .row = [](Possible, Series series) { return series.second_glows; },
     .sets = [](const Treatment& t) { return GroupSets{SecondGlows(t)}; },
     .negated = true},
    {.key = '6',
     .method = FitMethod::kAlphaEfficiency,
     .menu_text = "    6) ALPHA EFFICIENCY             ",
     .title = "ALPHA EFFICIENCY",
     .row = [](Possible, Series series) { return series.alpha_efficiency; },
     .sets =
         [](const Treatment& t) {
           // Both sets take the same bleach treatment, so that they differ in the radiation alone.
           return GroupSets{Regenerated(t), kAlphaDosed + BleachBeforeDose(t)};
         },
     .curves = Side::kBoth,
     .marker = Marker::kNone,
     .check_set2 = true},
    {.key = '7',
     .method = FitMethod::kAdditive,
     .menu_text = "    7) ALPHA GROWTH CURVE           ",
     .title = "ALPHA GROWTH CURVE",
     .row = [](Possible possible, Series) { return possible.alpha_growth; },
     .sets = [](const Treatment& t) { return GroupSets{kAlphaDosed + Bleach(t)}; },
     .alpha_doses = true},
    {.key = '8',
     .method = FitMethod::kSlide,
     .menu_text = "    8) ADDITIVE/REGENERATION - SLIDE",
     .title = "ADD/REGEN SLIDE",
     .row = [](Possible, Series series) { return series.slide() ? series.regeneration : AnalysisRow{}; },
     .sets =
         [](const Treatment& t) {
           // The bleach treatments offered are those of the regeneration, as the additive set is
           // always unbleached. Without slide() the row is empty and the analysis is not possible.
           return GroupSets{Additive(t), Regenerated(t)};
         },
     .marker = Marker::kSlide},
    {.key = '9',
     .method = FitMethod::kCeramic,
     .menu_text = "    9) FIRST/SECONDGLOWS - CERAMIC  ",
     .title = "FST/SNDGLOWS - CERAMIC",
     .row = [](Possible, Series series) { return UnbleachedIf(series.ceramic()); },
     .sets =
         [](const Treatment& t) {
           return GroupSets{Additive(t), SecondGlows(t)};
         },
     .marker = Marker::kNone},
    {.key = 'A',
     .method = FitMethod::kSingleAliquot,
     .menu_text = "    A) SINGLE ALIQUOT ",
     .title = "SINGLE ALIQUOT",
     .row = [](Possible possible, Series) { return UnbleachedIf(possible.single_aliquot); },
     .sets =
         [](const Treatment&) {
           // The treatment plays no part: the groups are told apart by whether the disks were
           // dosed.
           return GroupSets{processing::kZeroDoseDisks, processing::kDosedDisks};
         },
     .chi_square = Side::kNeither,
     .check_set2 = true},
};

}  // namespace

std::span<const AnalysisType> AnalysisTypes() { return kTypes; }

const AnalysisType* FindAnalysisType(char key) {
  // The match is exact, so 'A' is found and 'a' gives null.
  const auto* type = std::ranges::find(kTypes, key, &AnalysisType::key);
  return type == std::end(kTypes) ? nullptr : type;
}

// Anything but gamma reads the beta series. The rows for alpha growth and single aliquots look at
// neither series.
AnalysisRow TreatmentsOf(const AnalysisType& type, Possible possible, Radiation radiation) {
  return type.row(possible, radiation == Radiation::kGamma ? possible.gamma : possible.beta);
}

// One treatment is enough, be it unbleached or any bleach.
bool IsPossible(const AnalysisType& type, Possible possible, Radiation radiation) {
  const AnalysisRow row = TreatmentsOf(type, possible, radiation);
  return row.unbleached || row.bleached();
}

}  // namespace ostrabel::analysis
