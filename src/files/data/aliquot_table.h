// Single-aliquot data by disk: each disk with the runs that were measured on it.
#pragma once

#include <string>
#include <vector>

#include "files/data/data_kind.h"
#include "records/aliquot_record.h"
#include "records/curve_record.h"
#include "records/run_table.h"

namespace ostrabel::files {

/// Doses and signals have single precision here, so that doses which were meant to be equal are.
struct AliquotRun {
  int record_number = 0;
  int preheat_temperature = 0;  ///< Additive data only.
  int preheat_time = 0;
  double dose = 0;  ///< Of curve data, the beta dose alone.
  /// The net signal: of a curve, its first subtracted channel. Of an additive run that is not valid, the raw
  /// counts per second.
  double signal = 0;
  bool natural = false;      ///< Set for a dose point, clear for a normalization measurement.
  bool measurement = false;  ///< Clear for a background run.
  bool valid = false;
  bool tl = false;
};

struct AliquotGroup {
  int disk = 0;
  int run_count = 0;  ///< Additive data: the valid runs. Curve data: all of them.
  /// Additive data: the sum over the runs. Curve data: the test dose, which is the first dose of a
  /// normalization measurement.
  double dose = 0;
  double largest_signal = 0;
  int largest_position = 0;
  std::vector<AliquotRun> runs;  ///< In the order of the file.
};

/// The first disk met comes first, the others follow in rising order.
using AliquotLists = std::vector<AliquotGroup>;

/// Each enters a record of the file, with its companion record (zeros for a background run). Of curve data
/// only TL and the light sources 0 to 7 are listed.
void AddAliquotRun(AliquotLists& lists, int record_number, const records::AliquotRecord& record,
                   const records::AliquotSubRecord& subtracted);
void AddAliquotRun(AliquotLists& lists, int record_number, const records::CurveRecord& record,
                   const records::SubtractedRecord& subtracted);

struct AliquotEntry {
  AliquotGroup group;
  int preheat_temperature = 0;  ///< Additive data: what the disk's measurements share.
  int preheat_time = 0;
  std::string dose_text;   ///< "0.0, 10.0, 150"; an additive background run shows as "H".
  bool valid = false;      ///< Additive data: there are measurements, and all had one preheat.
  bool zero_dose = false;  ///< Additive data: a correction disk, which was never dosed.
  bool selected = true;    ///< Cleared to leave the disk out of an analysis.

  [[nodiscard]] int disk() const { return group.disk; }
};

inline constexpr int kMaxAliquots = 60;

struct AliquotTable {
  DataKind kind = DataKind::kCurves;
  std::vector<AliquotEntry> entries;
  /// Disks with a negative number, and those after the 60th.
  int disks_left_out = 0;

  [[nodiscard]] int size() const { return static_cast<int>(entries.size()); }
  [[nodiscard]] AliquotEntry& operator[](int index) { return entries.at(static_cast<std::size_t>(index)); }
  [[nodiscard]] const AliquotEntry& operator[](int index) const {
    return entries.at(static_cast<std::size_t>(index));
  }

  /// A mark for each valid entry.
  [[nodiscard]] records::RunSelection ValidEntries() const;
};

[[nodiscard]] AliquotTable BuildAliquotTable(const AliquotLists& lists, DataKind kind);

/// With one decimal below 100, else with none.
[[nodiscard]] std::string FormatListedDose(double dose);

}  // namespace ostrabel::files
