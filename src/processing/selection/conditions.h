// The measurement conditions of a file. Only the runs of one may share a growth curve or a normalization.
#pragma once

#include <vector>

#include "records/run_table.h"

namespace ostrabel::processing {

/// Glow curves need the same heating rate, and must all reach 350 C or all end below it. Shines need the same
/// light source, power, sample temperature and time bases.
[[nodiscard]] bool SameCondition(const records::SelectionId& a, const records::SelectionId& b);

/// Each is that of its first measurement run. TL comes first, then OSL by light source.
[[nodiscard]] std::vector<records::SelectionId> ListConditions(const records::RunTable& runs);

/// Whether a run of the condition has all the categories. When they name a radiation it takes two doses that
/// differ by more than 4 %.
[[nodiscard]] bool TreatmentPresent(const records::RunTable& runs, const records::SelectionId& condition,
                                    records::RunCategorySet categories);

/// Selects the runs of the condition and no others, and hides the bleach treatments that none of them has.
void SelectCondition(records::RunTable& runs, const records::SelectionId& condition);

}  // namespace ostrabel::processing
