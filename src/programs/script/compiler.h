// Compiles the text of a measurement script into a batch program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "programs/script/script.h"
#include "programs/script/script_error.h"
#include "programs/script/script_operator.h"
#include "records/batch_record.h"
#include "records/system_parameters.h"

namespace ostrabel::programs {

/// In bytes.
inline constexpr int kLongestScript = 65527;

enum class DetectedMethod { kMultipleAliquot, kSar, kSaa, kUnknown };

struct Compilation {
  /// With an error there are no records, but for an Abort in a warning while the runs were made: the records
  /// made before it are kept. The listings are there if the disks got their positions before the error.
  std::optional<ScriptError> error;
  ScriptOptions options;
  DetectedMethod method = DetectedMethod::kMultipleAliquot;
  /// They fit the batch table. A script without runs has at most a data-file record.
  std::vector<records::BatchRecord> records;
  /// The SAR windows and shine time as the program's shines leave them, from which the analysis starts: each
  /// shine sets all three, a ramped shine the shine time alone. Nothing without a shine.
  std::optional<records::ShineWindows> sar_windows;
  std::string disk_listing;  ///< Batch.txt.
  std::string sort_listing;  ///< testpos.txt.
};

/// Any text gives a result in bounded time and memory. `random_seed` decides the order of RANDOM_SORT.
[[nodiscard]] Compilation CompileScript(std::string_view text, const records::SystemParameters& parameters,
                                        records::PackedDate today, const ScriptOperator& asked = {},
                                        std::uint32_t random_seed = 0);

/// "multiple alqt", "SAR", "SAR/sngl grain", "SAA" or "unknown".
[[nodiscard]] std::string_view DetectedMethodText(DetectedMethod method, bool single_grain);

}  // namespace ostrabel::programs
