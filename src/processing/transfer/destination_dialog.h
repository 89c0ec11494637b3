// Asking where a text file is to be written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/workspace.h"

namespace ostrabel::processing {

/// Proposes the data file's name with `extension`, in `directory` or else beside the data file. Returns the
/// path of a file that can be made or may be replaced, or nothing after Abort. No file is changed yet, and
/// the box stays on the screen.
std::optional<std::string> ChooseDestinationFile(const files::Workspace& workspace,
                                                 std::string_view extension, std::string_view directory = {});

}  // namespace ostrabel::processing
