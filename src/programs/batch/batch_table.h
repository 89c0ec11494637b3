// The batch program in memory: the steps that an automated reader carries out unattended.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/batch_record.h"

namespace ostrabel::programs {

class BatchTable {
 public:
  static constexpr int kCapacity = 401;
  /// Below the start directory. A program is saved again there under its name, wherever it was read from.
  static constexpr std::string_view kProgramDirectory = "PROGRAMS\\";

  [[nodiscard]] std::span<const records::BatchRecord> records() const { return records_; }
  [[nodiscard]] int size() const { return static_cast<int>(records_.size()); }
  [[nodiscard]] bool empty() const { return records_.empty(); }
  [[nodiscard]] bool full() const { return size() >= kCapacity; }
  /// -1 for an empty program.
  [[nodiscard]] int last_slot() const { return size() - 1; }
  [[nodiscard]] bool Holds(int slot) const { return slot >= 0 && slot < size(); }

  /// The table must hold the slot.
  [[nodiscard]] const records::BatchRecord& operator[](int slot) const { return records_[slot]; }
  [[nodiscard]] records::BatchRecord& operator[](int slot) { return records_[slot]; }

  /// Whether there is something to measure, and not only data-file and pause records.
  [[nodiscard]] bool HasRuns() const;

  /// False, with nothing changed, when the table is full.
  [[nodiscard]] bool Append(const records::BatchRecord& record);
  /// The record takes `slot`, which is 0 to size(). False, with nothing changed, when the table is full.
  [[nodiscard]] bool Insert(int slot, const records::BatchRecord& record);
  void Remove(int slot);

  /// Leaves an empty program that is not loaded. Its file name stays.
  void Clear();
  /// Puts a new program in place of the old, ready to run from its start if it has runs. False, with the old
  /// program kept, when it does not fit.
  bool Install(std::vector<records::BatchRecord> program);

  bool program_loaded = false;  ///< The program may be run.
  int program_run_index = 0;    ///< The slot at which the run goes on.
  bool program_has_background = false;
  bool program_from_file = false;
  std::string program_file_name = " ";
  std::string batch_program_directory{kProgramDirectory};

 private:
  std::vector<records::BatchRecord> records_;
};

/// What to tell the operator about a program of this many records; empty when it fits the table.
[[nodiscard]] std::string ProgramSizeProblem(int record_count);

}  // namespace ostrabel::programs
