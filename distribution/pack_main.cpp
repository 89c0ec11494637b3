// Makes an archive for the distribution disk during the build: pack_archive ARCHIVE FILE_OR_DIRECTORY

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "platform/files/file_system.h"
#include "platform/zip/zip_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace ostrabel::platform;

/// Older than anything that a laboratory has saved, so installing again never replaces the laboratory's file.
constexpr CalendarTime kTimeStamp{std::chrono::year{2004} / 8 / 25, 12, 0, 0};
constexpr std::int64_t kLargestFile = 1 << 30;

/// The installer takes no subdirectories out of an archive, so none is put in.
std::set<fs::path> FilesToPack(const fs::path& source) {
  if (!fs::is_directory(source)) return {source};
  std::set<fs::path> paths;
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    if (entry.is_regular_file()) paths.insert(entry.path());
  }
  return paths;
}

bool Pack(const fs::path& archive, const fs::path& source) {
  std::vector<PackedFile> packed;
  for (const fs::path& path : FilesToPack(source)) {
    const auto contents = FileSystem({}, path.parent_path()).ReadText(path.filename().string(), kLargestFile);
    if (!contents) return false;
    const bool executable = (fs::status(path).permissions() & fs::perms::owner_exec) != fs::perms::none;
    packed.push_back(PackFile(path.filename(), *contents, kTimeStamp, executable));
  }
  return !Failed(
      FileSystem({}, archive.parent_path()).Replace(archive.filename().string(), BuildArchive(packed)));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && Pack(fs::absolute(argv[1]), fs::absolute(argv[2]))) return EXIT_SUCCESS;
  std::cerr << "pack_archive: cannot make the archive\n";
  return EXIT_FAILURE;
}
