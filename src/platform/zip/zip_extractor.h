// Writing the entries of an archive into a directory, and nowhere else.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/zip/zip_archive.h"

namespace ostrabel::platform {

/// False for a name that is empty or absolute, or holds a drive, a ".." or a control character.
[[nodiscard]] bool IsSafeEntryName(std::string_view name);

class ZipExtractor {
 public:
  /// The directory is made when the first entry needs it.
  explicit ZipExtractor(std::filesystem::path target) : target_(std::move(target)) {}

  /// Keeps the entry's time and execute bit. A file of that name, in any letter case, is replaced once the
  /// entry has proved sound, also one that an earlier entry made; after a failure it stands, and nothing of
  /// the entry is left.
  [[nodiscard]] ZipStatus Extract(const ZipArchive& archive, const ZipEntry& entry);

 private:
  [[nodiscard]] std::filesystem::path Find(const std::filesystem::path& directory, const std::string& name);

  std::filesystem::path target_;
  /// What each directory held before the extraction came to it, and what the extraction has named in it, by
  /// folded name.
  std::map<std::filesystem::path, std::map<std::string, std::string>> names_;
};

}  // namespace ostrabel::platform
