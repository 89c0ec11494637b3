// Choosing the name of a data file: in the picker, and in answer to "File exists".
#pragma once

#include <optional>
#include <string>

#include "files/workspace.h"

namespace ostrabel::files {

/// The directory, with its closing backslash, and the name of a data file.
struct FileChoice {
  std::string directory;
  std::string name;

  [[nodiscard]] std::string path() const { return directory + name; }
};

/// Runs the picker from `start` until it gives a name that a data file of the mode's kind can have, or is
/// escaped from. With `any_counter` that may be the file of counter 1, 2 or 3.
std::optional<FileChoice> SelectDataFile(const Workspace& workspace, FileChoice start, bool any_counter);

/// Asks, on the screen that the picker left, whether to add to the chosen file. Instead the operator may list
/// and name other files and directories: then `choice` says where the picker is to start again.
bool AskAddToFile(const Workspace& workspace, FileChoice& choice);

}  // namespace ostrabel::files
