// The one place where a DOS path becomes a path of the host.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/dos_names.h"
#include "platform/files/io_result.h"

namespace ostrabel::platform {

/// The host directory of each upper-case drive letter.
using Drives = std::map<char, std::filesystem::path>;

[[nodiscard]] IoResult<std::vector<std::string>> HostNamesIn(const std::filesystem::path& directory);

/// No path leads out of its drive's directory: ".." stops at the root, and a link to elsewhere is refused.
class PathMapper {
 public:
  PathMapper(Drives drives, const std::filesystem::path& start_directory);

  [[nodiscard]] const Drives& drives() const { return drives_; }
  [[nodiscard]] const std::string& start_directory() const { return start_text_; }

  [[nodiscard]] std::string FullPath(std::string_view path) const;
  /// All names but the last must be directories that exist.
  [[nodiscard]] IoResult<std::filesystem::path> HostPath(std::string_view path) const;
  /// The host path of each DOS name in a directory.
  [[nodiscard]] IoResult<std::map<std::string, std::filesystem::path>> Contents(
      std::string_view directory) const;

 private:
  struct Location {
    char drive = 'A';
    std::vector<std::string> names;

    [[nodiscard]] std::string Text() const;
  };

  [[nodiscard]] Location Locate(std::string_view path) const;
  [[nodiscard]] std::optional<Location> LocateOnDrive(char drive, const std::filesystem::path& host) const;
  [[nodiscard]] IoResult<std::map<std::string, std::string>> Names(const std::filesystem::path& host) const;
  [[nodiscard]] std::string HostName(const std::filesystem::path& directory, const std::string& name) const;

  Drives drives_;
  Location start_;
  std::string start_text_;
  mutable std::map<std::filesystem::path, ShortNames> short_names_;
};

}  // namespace ostrabel::platform
