// Whole programs for the two single-aliquot OSL methods, made from a handful of settings.
#pragma once

#include <string>
#include <vector>

#include "records/batch_record.h"
#include "records/number_lists.h"
#include "records/system_parameters.h"

namespace ostrabel::programs {

/// Measured like the others but never dosed, to show what the measuring itself takes from the signal.
inline constexpr int kDepletionDiskMark = 1;
inline constexpr int kDosedDiskMark = 2;

/// The settings that last until the program ends; the others are in the parameters.
struct AutoProgramSettings {
  /// Irradiation times. An additive program may end in the entry "H", a heated background run.
  records::IntList auto_dose_list;
  records::PositionFlags auto_position_marks{};
  /// The data file that an additive or a SAR program opens; none when blank. Only the name part counts.
  std::string saa_file_id;
  std::string data_file_name = "XXX.DAT";
  /// Take data starts this at the SAR block's beta position.
  char test_dose_position = 'B';
};

struct AutoProgram {
  std::vector<records::BatchRecord> records;
  std::string problem;  ///< Why there is no program; empty when there is one.
};

/// The naturals of all disks, then each dose in turn on all disks.
[[nodiscard]] AutoProgram BuildSaaProgram(const AutoProgramSettings& settings,
                                          const records::SystemParameters& parameters,
                                          records::PackedDate today);

/// The natural and then each regeneration dose, every one followed by a test dose.
[[nodiscard]] AutoProgram BuildSarProgram(const AutoProgramSettings& settings,
                                          const records::SystemParameters& parameters,
                                          records::PackedDate today);

}  // namespace ostrabel::programs
