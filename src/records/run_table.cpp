/*
 * Keeps the entries of a file's runs together with the bleach table that their slot categories
 * refer to. Companion record numbers are a running count of the measurements: appending continues
 * from the last entry, while rebuilding counts the whole list afresh.
 */
#include "records/run_table.h"

#include <algorithm>
#include <utility>

namespace ostrabel::records {

RunEntry& RunTable::Append(const CurveRecord& record) {
  return Append(BuildRunEntry(record, bleaches_, greek_letters_));
}

RunEntry& RunTable::Append(const AliquotRecord& record) {
  return Append(BuildRunEntry(record, greek_letters_));
}

RunEntry& RunTable::Append(RunEntry entry) {
  // A measurement takes the next number and a background repeats the last one: after 0 and 1, a
  // background gets 1 and the measurement after it 2.
  entry.subtracted_record_no = SubtractedCount() - (entry.is_background() ? 1 : 0);
  return entries_.emplace_back(std::move(entry));
}

RunEntry& RunTable::Rebuild(int run, const CurveRecord& record) {
  RunEntry& entry = (*this)[run];
  const RunEntry old = std::exchange(entry, BuildRunEntry(record, bleaches_, greek_letters_));
  // Needed even when the kind is unchanged, because the rebuilt entry comes with number 0.
  RenumberSubtractedRecords();
  if (entry.is_background() != old.is_background()) return entry;

  entry.selected = old.selected;
  entry.subtracted_length = old.subtracted_length;
  entry.norm_factor = old.norm_factor;
  entry.shift = old.shift;
  entry.peak_height = old.peak_height;
  entry.peak_temperature = old.peak_temperature;
  // BuildRunEntry does not set these two, so they are carried over along with the factor they
  // describe.
  for (const RunCategory category : {RunCategory::kPositiveFactor, RunCategory::kRescaled}) {
    entry.categories.Set(category, old.categories.Has(category));
  }
  return entry;
}

void RunTable::RemoveLast() {
  if (!empty()) entries_.pop_back();
}

void RunTable::SelectAll() {
  for (RunEntry& entry : entries_) entry.selected = true;
  for (BleachTreatment& treatment : bleaches_) treatment.hidden = false;
}

int RunTable::SubtractedCount() const { return empty() ? 0 : entries_.back().subtracted_record_no + 1; }

void RunTable::RenumberSubtractedRecords() {
  int number = -1;
  for (RunEntry& entry : entries_) {
    if (!entry.is_background()) ++number;
    entry.subtracted_record_no = number;
  }
}

bool RunTable::HasTl() const {
  return std::ranges::any_of(entries_,
                             [](const RunEntry& entry) { return entry.categories.Has(RunCategory::kTl); });
}

bool RunTable::HasOsl() const { return std::ranges::any_of(entries_, &RunEntry::is_osl); }

}  // namespace ostrabel::records
