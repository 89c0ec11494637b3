/*
 * Decides which runs of a file were measured alike, so that one such group can be offered and
 * selected. SameCondition is the test that the other functions share. ListConditions keeps the
 * identity of one run for each group, and TreatmentPresent and SelectCondition later compare the
 * runs with that identity.
 */
#include "processing/selection/conditions.h"

#include <algorithm>
#include <cmath>

namespace ostrabel::processing {

using records::RunCategory;
using records::RunEntry;
using records::SelectionId;

// The background of the id is not among the fields asked for, so shines that differ only in it
// count as one condition.
bool SameCondition(const SelectionId& a, const SelectionId& b) {
  using enum records::SelectionField;
  return SameSelectionId(
      a, b,
      kSameKind | kSameSideOf350C | kSameHeatingRate | kSameSampleTemperature | kSameTimeBases | kSamePower);
}

std::vector<SelectionId> ListConditions(const records::RunTable& runs) {
  std::vector<SelectionId> conditions;
  for (const RunEntry& run : runs) {
    const auto matches = [&](const SelectionId& condition) {
      return SameCondition(condition, run.selection);
    };
    if (!run.is_background() && std::ranges::none_of(conditions, matches))
      conditions.push_back(run.selection);
  }
  std::ranges::sort(conditions, [](const auto& a, const auto& b) { return CompareSelectionIds(a, b) < 0; });
  return conditions;
}

bool TreatmentPresent(const records::RunTable& runs, const SelectionId& condition,
                      records::RunCategorySet categories) {
  constexpr double kSameDoseTolerance = 0.04;
  const bool dosed = categories.Has(RunCategory::kAlpha) || categories.Has(RunCategory::kBeta) ||
                     categories.Has(RunCategory::kGamma);
  double first_dose = 0;
  for (const RunEntry& run : runs) {
    if (!SameCondition(condition, run.selection) || !run.categories.HasAll(categories)) continue;
    if (!dosed) return true;
    if (run.dose <= 0) continue;
    // The first positive dose is the reference. After 10, a dose of 10.3 lies within 0.4 of it and
    // proves nothing, while 10.5 does.
    if (first_dose == 0) first_dose = run.dose;
    if (std::abs(run.dose - first_dose) > kSameDoseTolerance * first_dose) return true;
  }
  return false;
}

void SelectCondition(records::RunTable& runs, const SelectionId& condition) {
  for (RunEntry& run : runs) run.selected = SameCondition(condition, run.selection);
  for (int slot = 0; slot < records::kBleachSlots; ++slot) {
    runs.bleaches()[slot].hidden =
        !TreatmentPresent(runs, condition, {RunCategory::kBleached, records::BleachSlotCategory(slot)});
  }
}

}  // namespace ostrabel::processing
