// A directory of the host that lasts as long as a test.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ostrabel::test {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Makes the directories that are missing.
void WriteHostFile(const std::filesystem::path& file, std::string_view contents);
/// Empty for a file that is not there.
[[nodiscard]] std::string ReadHostFile(const std::filesystem::path& file);
/// All that lies below a directory, as sorted relative paths between blanks; directories end in a slash.
[[nodiscard]] std::string HostTree(const std::filesystem::path& directory);

}  // namespace ostrabel::test
