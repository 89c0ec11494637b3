// The window that lists the files of a directory with their dates and their numbers of records.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "files/workspace.h"

namespace ostrabel::files {

/// Whether a file is a curve file of single-aliquot regenerative data, going by its first record.
[[nodiscard]] bool DataFileKind(const platform::FileSystem& files, std::string_view path);

struct ListedPage {
  std::vector<std::string> names;
  /// The `first` of the next page, which is 0 again after the last.
  int next = 0;
};

/// Draws up to 32 of the files that fit `mask` (such as "*.DAT") and the mode in rows 7 to 24, from the
/// `first` on. It does not wait.
ListedPage ListFiles(const Workspace& workspace, std::string_view directory, std::string_view mask,
                     int first = 0);

/// In the regenerative mode, which lists regenerative data alone, there are none.
ListedPage ListSubdirectories(const Workspace& workspace, std::string_view directory, int first = 0);

}  // namespace ostrabel::files
