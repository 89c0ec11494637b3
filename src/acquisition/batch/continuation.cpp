/*
 * Finds where a measured file stands in its program by turning each step into the run entry it
 * would leave, and comparing that with the entries in the file. The search covers the run records
 * from the governing data-file record to the end of the program. The runs just before the given
 * slot are tried first, then the start of that stretch.
 */
#include "acquisition/batch/continuation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "acquisition/batch/step_header.h"

namespace ostrabel::acquisition {
namespace {

using records::BatchRecord;
using records::RunCategory;
using records::RunEntry;

constexpr double kSameDose = 1e-5;
// Holds only while the background flag is a single bit above all the others.
constexpr unsigned kAllButBackground = records::kSameBackground - 1;

RunEntry ExpectedEntry(const BatchRecord& step) {
  records::CurveRecord record;
  FillCurveHeader(record, step, true);
  record.last_point = step.max_temperature / records::kPointSpacing;
  records::BleachTable bleaches;
  return BuildRunEntry(record, bleaches, false);
}

// One-sided on categories: the run may have more than the step leads one to expect, but may lack
// none of the telling ones. Dose letters count only for a run with a dose.
bool IsRunOf(const RunEntry& run, const BatchRecord& step) {
  const RunEntry expected = ExpectedEntry(step);
  const auto has_if_expected = [&](RunCategory category) {
    return run.categories.Has(category) || !expected.categories.Has(category);
  };
  constexpr RunCategory kTelling[] = {RunCategory::kNatural,       RunCategory::kNotNatural,
                                      RunCategory::kRegenerative,  RunCategory::kNormalization,
                                      RunCategory::kBleachedAfter, RunCategory::kBleachedBefore};
  return SameSelectionId(run.selection, expected.selection, kAllButBackground) &&
         std::ranges::all_of(kTelling, has_if_expected) && std::abs(run.dose - expected.dose) < kSameDose &&
         (run.dose <= 0 || run.dose_letter == expected.dose_letter);
}

}  // namespace

// A slot past the end is searched from the last record, and a negative one finds nothing.
std::optional<int> GoverningFileRecord(std::span<const BatchRecord> program, int slot) {
  for (slot = std::min(slot, static_cast<int>(program.size()) - 1); slot >= 0; --slot) {
    if (IsDataFileRecord(program[slot])) return slot;
  }
  return std::nullopt;
}

std::optional<int> ContinuationSlot(std::span<const BatchRecord> program, int slot,
                                    const records::RunTable& runs) {
  // The record at `slot` is still to come, so if it names a file, that is not the open one.
  std::vector<int> run_slots;
  for (int i = GoverningFileRecord(program, slot - 1).value_or(0); i < std::ssize(program); ++i) {
    if (IsRunRecord(program[i])) run_slots.push_back(i);
  }
  const auto match_from = [&](std::ptrdiff_t first) {
    // std::equal is given no end for the program's side, so the length is checked here first.
    return first >= 0 && first + runs.size() <= std::ssize(run_slots) &&
           std::equal(runs.begin(), runs.end(), run_slots.begin() + first,
                      [&](const RunEntry& run, int run_slot) { return IsRunOf(run, program[run_slot]); });
  };
  // With runs at slots 1, 2, 4 and 5 and two runs in the file, slot 4 gives 2 - 2 = 0 and, on a
  // match, 4 itself. Slot 1 gives -2, so the start is tried, and a match there gives 3. An empty
  // file matches at once.
  const std::ptrdiff_t runs_before_slot = std::ranges::lower_bound(run_slots, slot) - run_slots.begin();
  if (match_from(runs_before_slot - runs.size())) return slot;
  return match_from(0) ? std::optional(run_slots[runs.last_run_index()] + 1) : std::nullopt;
}

}  // namespace ostrabel::acquisition
