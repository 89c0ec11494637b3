// A test's own way to the PC's files. It goes round the file system's write faults.
#include <stdexcept>

#include "support/test_pc.h"

namespace ostrabel::test {

// The search starts behind the root's backslash, since a drive is no directory to make. For
// C:\LAB\DATA\B.DAT it starts at index 3 and makes C:\LAB, then C:\LAB\DATA, parents first because
// create_directory makes one level at a time. A directory that is there already is no error.
void TestPc::WriteFile(std::string_view path, std::string_view text) {
  const std::string full = files_.FullPath(path);
  const std::size_t root_length = full.find('\\') + 1;
  for (auto end = full.find('\\', root_length); end != std::string::npos; end = full.find('\\', end + 1)) {
    std::filesystem::create_directory(HostPath(full.substr(0, end)));
  }
  WriteHostFile(HostPath(path), text);
}

void TestPc::WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) {
  WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

std::string TestPc::ReadText(std::string_view path) const {
  // Asked first, so that a missing file fails the test under its DOS name.
  if (!files_.FileExists(path)) throw std::runtime_error("There is no file " + std::string(path));
  return ReadHostFile(HostPath(path));
}

std::vector<std::uint8_t> TestPc::ReadBytes(std::string_view path) const {
  const std::string text = ReadText(path);
  return {text.begin(), text.end()};
}

bool TestPc::Exists(std::string_view path) const {
  return files_.FileExists(path) || files_.DirectoryExists(path);
}

std::filesystem::path TestPc::HostPath(std::string_view path) const {
  const auto host_path = files_.HostPath(path);
  // An empty result means that the DOS path has no counterpart on the host.
  if (!host_path) throw std::runtime_error("There is no way to " + std::string(path));
  return *host_path;
}

}  // namespace ostrabel::test
