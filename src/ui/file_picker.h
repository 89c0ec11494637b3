// The screen on which the operator picks a file or a directory.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/console.h"

namespace ostrabel::ui {

enum class PickMode { kDirectory, kFile };

struct PickRequest {
  /// Where the picker starts.
  std::string directory;
  /// Which files are listed. For the system's own kinds of file, sizes are shown in records.
  std::string mask;
  PickMode mode = PickMode::kFile;
  /// A further test for the full path of each file that fits the mask; empty lets all pass.
  std::function<bool(const std::string& path)> filter;
  /// What Continue picks until the operator names another file.
  std::string file_name{};
  /// Why a file name will not do, or nothing. The reason is shown over the list and the picker goes on.
  std::function<std::string(const std::string& name)> objection;
};

/// The full path of the choice, or nothing when the operator escaped. A directory ends in a backslash. A
/// typed file need not exist, and its name may lack an extension.
std::optional<std::string> PickFile(Console& console, const PickRequest& request);

/// Whether the directory is there, after offering to make one that is missing.
bool EnsureDirectory(Console& console, std::string_view directory);

}  // namespace ostrabel::ui
