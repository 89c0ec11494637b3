// The files in the root of C: that start Ostrabel in its directory: TL.BAT, and TL for the host's shell.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/files/file_system.h"

namespace ostrabel::install {

/// `directory` starts with a drive.
[[nodiscard]] std::string StartBatchText(std::string_view directory);
[[nodiscard]] std::string StartScriptText(const std::filesystem::path& host_directory);

/// Writes both files, keeping the ones that were there. A failure is a run-time error. Returns the path of
/// the host's file, which is C:\TL.SH when C:\TL is a directory.
std::string WriteStartBatch(platform::FileSystem& files, const std::string& directory);

}  // namespace ostrabel::install
