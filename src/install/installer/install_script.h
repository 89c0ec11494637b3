// INSTALL.CNF: a header that names the directories, and a body that says which file goes where.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrabel::install {

enum class Destination { kInstallDirectory, kProgramSubdirectory, kDataSubdirectory };

/// What becomes of a file that is already installed.
struct CopyRule {
  /// FIX mode: it stays unless the one on the disk is newer.
  bool fix = false;
  /// When it is replaced, it is kept as name.BAK.
  bool backup = true;

  bool operator==(const CopyRule&) const = default;
};

struct InstallStep {
  enum class Kind { kAskForDisk, kFile, kArchive };

  Kind kind = Kind::kFile;
  /// In upper case: the disk's marker file, the file without a directory, or the archive with its own.
  std::string name;
  Destination destination = Destination::kInstallDirectory;
  CopyRule rule;

  bool operator==(const InstallStep&) const = default;
};

struct InstallScript {
  std::string version;
  std::string install_directory;
  std::string program_subdirectory;
  std::string data_subdirectory;
  std::vector<InstallStep> steps;
};

/// Such as "misplaced DIR".
struct ScriptError {
  std::string text;
};

[[nodiscard]] std::variant<InstallScript, ScriptError> ParseInstallScript(std::string_view text);

}  // namespace ostrabel::install
