// Turns the commands of a disk into run records: each measurement, with the treatments before it, is one run.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "programs/script/disks.h"
#include "records/batch_record.h"
#include "records/system_parameters.h"

namespace ostrabel::programs {

struct DiskRun {
  records::BatchRecord record;
  /// No other disk may come between this run and the one before it.
  bool follows_at_once = false;
  /// A shine sets the program's SAR windows and shine time, a ramped shine its shine time alone.
  std::optional<records::ShineWindows> sar_windows;
  std::optional<double> ramped_shine_time;
};

/// What the runs of all the disks of one script are built from.
struct RunContext {
  const records::SystemParameters& parameters;
  records::PackedDate today;
  bool single_aliquot = false;
  ScriptValues& values;
  const ScriptOperator& asked;
  bool ignore_all_warnings = false;
};

/// Each measurement, with the commands before it, is a run. So is what follows the last measurement when it
/// holds an irradiation, a preheat or a bleach.
[[nodiscard]] int CountRuns(const Disk& disk);

/// Throws ScriptError.
[[nodiscard]] std::vector<DiskRun> BuildDiskRuns(const Disk& disk, RunContext& context);

}  // namespace ostrabel::programs
