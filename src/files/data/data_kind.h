// The two kinds of data file, and the dating methods that use them.
#pragma once

#include <string_view>

namespace ostrabel::files {

enum class DataKind {
  kCurves,    ///< NAME.DAT of CurveRecords, with NAME.SUB of SubtractedRecords.
  kAliquots,  ///< NAME.SAD of AliquotRecords, with NAME.SAB of AliquotSubRecords.
};

enum class AliquotMode { kMultiple, kSingleAdditive, kSingleRegenerative };

/// Which method the operator is measuring or computing by.
struct AnalysisMode {
  AliquotMode aliquots = AliquotMode::kMultiple;
  /// The runs being analysed are OSL. What is being measured is said by the parameters.
  bool osl_data = false;
  /// While the Compute menu runs, the picker lists only the files that fit the method.
  bool compute_active = false;

  [[nodiscard]] bool additive() const { return aliquots == AliquotMode::kSingleAdditive; }
  [[nodiscard]] bool regenerative() const { return aliquots == AliquotMode::kSingleRegenerative; }
  [[nodiscard]] bool single_aliquot() const { return aliquots != AliquotMode::kMultiple; }
  [[nodiscard]] DataKind data_kind() const { return additive() ? DataKind::kAliquots : DataKind::kCurves; }
};

/// Of counter 0's main file.
[[nodiscard]] constexpr std::string_view DataExtension(DataKind kind) {
  return kind == DataKind::kAliquots ? ".SAD" : ".DAT";
}

}  // namespace ostrabel::files
