/*
 * Gives a test its own uniquely named host directory, removed by the destructor, with helpers to
 * write, read and list files.
 */
#include "support/scratch_directory.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace ostrabel::test {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
  std::string name = fs::temp_directory_path() / "ostrabel-XXXXXX";
  if (::mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
  path_ = fs::canonical(name);
}

ScratchDirectory::~ScratchDirectory() {
  // With an error code a failed removal does not throw, which in a destructor would end the whole
  // test program.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void WriteHostFile(const fs::path& file, std::string_view contents) {
  fs::create_directories(file.parent_path());
  // The flush sends the bytes out before the stream is tested; an error on closing would go
  // unseen.
  if (!(std::ofstream(file, std::ios::binary) << contents << std::flush)) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

std::string ReadHostFile(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file, std::ios::binary).rdbuf();
  return contents.str();
}

std::string HostTree(const fs::path& directory) {
  std::set<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(directory)) {
    // A file b.txt in a directory a gives "a/ a/b.txt"; the set puts them in order, as the
    // iterator promises none.
    paths.insert(entry.path().lexically_relative(directory).string() + (entry.is_directory() ? "/" : ""));
  }
  std::string tree;
  for (const std::string& path : paths) tree += (tree.empty() ? "" : " ") + path;
  return tree;
}

}  // namespace ostrabel::test
