// Whole programs for the two single-aliquot OSL methods, made from a handful of settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/batch_record.h"
#include "records/number_lists.h"
#include "records/system_parameters.h"

namespace ostrabel::programs {

/// Measured like the others but never dosed, to show what the measuring itself takes from the signal.
inline constexpr int kDepletionDiskMark = 1;
inline constexpr int kDosedDiskMark = 2;

/// What the SAR form offers before any data file has been opened.
inline constexpr std::string_view kUnnamedDataFile = "XXX.DAT";

/// A name given to the SAR program's data file in the form.
struct TypedDataFileName {
  std::string name;
  std::string over;  ///< The path of the data files at the time, whose name it replaced.
};

/// The settings that last until the program ends; the others are in the parameters.
struct AutoProgramSettings {
  /// Irradiation times. An additive program may end in the entry "H", a heated background run.
  records::IntList auto_dose_list;
  records::PositionFlags auto_position_marks{};
  /// The data file that an additive program opens; none when blank. Only the name part counts.
  std::string saa_file_id;
  std::optional<TypedDataFileName> sar_data_file;
  /// Take data starts this at the SAR block's beta position.
  char test_dose_position = 'B';
};

/// The data file that a SAR program opens: the one of the data files last opened (`data_path`), which the
/// rest of the program also goes by, until the operator names another in the form. None when blank; only the
/// name part counts.
[[nodiscard]] std::string SarDataFileName(const AutoProgramSettings& settings, std::string_view data_path);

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
                                          std::string_view data_file_name,
                                          const records::SystemParameters& parameters,
                                          records::PackedDate today);

}  // namespace ostrabel::programs
