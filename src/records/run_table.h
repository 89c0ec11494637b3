// The index of a data file: one entry for each run, in the order of the file.
#pragma once

#include <bitset>
#include <vector>

#include "records/run_entry.h"

namespace ostrabel::records {

inline constexpr int kMaxRuns = 400;

/// A mark for each run, or for each entry of an aliquot table.
using RunSelection = std::bitset<kMaxRuns>;

class RunTable {
 public:
  RunTable() = default;
  /// See BuildRunEntry for `greek_letters`.
  explicit RunTable(bool greek_letters) : greek_letters_(greek_letters) {}

  /// Enters the next run and gives it its number in the companion file. The table must not be full.
  RunEntry& Append(const CurveRecord& record);
  RunEntry& Append(const AliquotRecord& record);

  /// Follows an alteration of the run's record. What is known of its subtracted curve stays, unless it
  /// turns from a background into a measurement or back: then the later runs' numbers move too.
  RunEntry& Rebuild(int run, const CurveRecord& record);

  void RemoveLast();

  /// Takes back every deselection, and shows the hidden bleach treatments again.
  void SelectAll();

  [[nodiscard]] int size() const { return static_cast<int>(entries_.size()); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }
  [[nodiscard]] bool full() const { return size() >= kMaxRuns; }
  /// -1 when there is no run.
  [[nodiscard]] int last_run_index() const { return size() - 1; }
  [[nodiscard]] bool Holds(int run) const { return run >= 0 && run < size(); }

  [[nodiscard]] RunEntry& operator[](int run) { return entries_.at(static_cast<std::size_t>(run)); }
  [[nodiscard]] const RunEntry& operator[](int run) const {
    return entries_.at(static_cast<std::size_t>(run));
  }
  [[nodiscard]] auto begin() { return entries_.begin(); }
  [[nodiscard]] auto end() { return entries_.end(); }
  [[nodiscard]] auto begin() const { return entries_.begin(); }
  [[nodiscard]] auto end() const { return entries_.end(); }

  [[nodiscard]] BleachTable& bleaches() { return bleaches_; }
  [[nodiscard]] const BleachTable& bleaches() const { return bleaches_; }

  /// The number of measurement runs, which is the number of the next companion record.
  [[nodiscard]] int SubtractedCount() const;

  [[nodiscard]] bool HasTl() const;
  [[nodiscard]] bool HasOsl() const;

 private:
  RunEntry& Append(RunEntry entry);
  void RenumberSubtractedRecords();

  std::vector<RunEntry> entries_;
  BleachTable bleaches_;
  bool greek_letters_ = false;
};

}  // namespace ostrabel::records
