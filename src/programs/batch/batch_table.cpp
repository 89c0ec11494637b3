/*
 * Holds the program's records within a fixed capacity and keeps the run state beside them. Append
 * goes through Insert, so one check guards both. Install and Clear reset the run index and the
 * flags, while Insert and Remove change the records alone.
 */
#include "programs/batch/batch_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace ostrabel::programs {

bool BatchTable::HasRuns() const { return std::ranges::any_of(records_, records::IsRunRecord); }

bool BatchTable::Append(const records::BatchRecord& record) { return Insert(size(), record); }

bool BatchTable::Insert(int slot, const records::BatchRecord& record) {
  if (full()) return false;
  records_.insert(records_.begin() + slot, record);
  return true;
}

void BatchTable::Remove(int slot) {
  // A slot outside the program is ignored, such as the -1 that last_slot() gives for an empty
  // table.
  if (Holds(slot)) records_.erase(records_.begin() + slot);
}

void BatchTable::Clear() {
  records_.clear();
  program_run_index = 0;
  program_loaded = false;
  program_has_background = false;
}

bool BatchTable::Install(std::vector<records::BatchRecord> program) {
  // Checked before anything is changed: 401 records fit, 402 are refused.
  if (std::ssize(program) > kCapacity) return false;
  records_ = std::move(program);
  program_run_index = 0;
  // A program of nothing but data-file and pause records is installed but does not count as
  // loaded.
  program_loaded = HasRuns();
  program_has_background = std::ranges::any_of(
      records_, [](const auto& record) { return records::IsRunRecord(record) && !record.measurement; });
  return true;
}

std::string ProgramSizeProblem(int record_count) {
  if (record_count <= BatchTable::kCapacity) return {};
  return fmt::format("The program needs {} records, and there is room for {}", record_count,
                     BatchTable::kCapacity);
}

}  // namespace ostrabel::programs
