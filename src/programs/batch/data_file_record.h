// The "^" record, by which a batch program names the data file that its next runs go into.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/batch_record.h"

namespace ostrabel::programs {

struct DataFileTarget {
  std::string directory;  ///< With its closing backslash; empty when the record names none.
  /// Without an extension. As the record has it, the name may lie in directories below `directory`.
  std::string name;

  bool operator==(const DataFileTarget&) const = default;
};

/// Whether `name` is 1 to 8 of the characters that DOS allows, without a directory or an extension.
[[nodiscard]] bool IsLegalBaseName(std::string_view name);

/// "^" + directory + "+" + name. Nothing when the name, and each directory that it may go down into, is not 1
/// to 8 legal characters, the directory holds a "+", or the whole is too long for the record: data would then
/// go to another file than was meant.
[[nodiscard]] std::optional<std::string> MakeDataFileRemark(std::string_view directory,
                                                            std::string_view name);

/// What to tell the operator when MakeDataFileRemark gives nothing.
[[nodiscard]] std::string DataFileRemarkProblem(std::string_view directory, std::string_view name);

/// Nothing unless the remark has the "^", a "+" and a name that MakeDataFileRemark would take.
[[nodiscard]] std::optional<DataFileTarget> ParseDataFileRemark(std::string_view remark);

/// The directory in force at `slot`: that of the nearest earlier data-file record which names one, or else
/// the data directory.
[[nodiscard]] std::string DataFileDirectory(std::span<const records::BatchRecord> program, int slot,
                                            std::string_view data_directory);

/// The file that the record at `slot` opens, with the directory in force when it names none itself. The name
/// keeps the directories that it goes down into: the data directory is only what the record names before
/// its "+", so that a program's sub-directory is not where the next program's files go.
[[nodiscard]] std::optional<DataFileTarget> DataFileAt(std::span<const records::BatchRecord> program,
                                                       int slot, std::string_view data_directory);

}  // namespace ostrabel::programs
