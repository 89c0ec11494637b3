// The window that lists the files of a directory with their dates and their numbers of records.
#pragma once

#include <string_view>

#include "files/workspace.h"

namespace ostrabel::files {

/// Draws up to 32 of the files that fit `mask` (such as "*.DAT") in rows 7 to 24, from the `first` on, and
/// does not wait. Returns the `first` of the next page, which is 0 again after the last.
int ListFiles(const Workspace& workspace, std::string_view directory, std::string_view mask, int first = 0);

}  // namespace ostrabel::files
