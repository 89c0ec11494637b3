// Paths on a command line, which may be those of DOS or those of the host.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/files/file_system.h"

namespace ostrabel::platform {

/// A path with a drive or a backslash is one of DOS. Either kind is looked up without regard to letter case,
/// and may end in directories that do not exist yet.
[[nodiscard]] IoResult<std::filesystem::path> ArgumentPath(const FileSystem& files,
                                                           std::string_view argument);

}  // namespace ostrabel::platform
